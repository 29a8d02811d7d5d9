// Ostrane's program as a user starts it: a usage error is one line naming
// what is wrong, and so is a write the file size limit stops.
#include <gtest/gtest.h>

#include <QProcess>
#include <string>
#include <vector>

#include "animator/animator_test_files.h"
#include "support/child_program.h"
#include "support/drawing_objects.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

using testing::ChildResult;
using testing::MakeRectangle;
using testing::RunChild;
using testing::TempFolder;
using testing::WithFileSizeLimit;

TEST(OstraneCommandLineTest, UsageErrorsAreOneLineNamingTheFault) {
  const struct {
    QStringList arguments;
    QString line;
  } cases[] = {
      {{"--bogus"}, "ostrane: The following argument was not expected: --bogus\n"},
      {{"--initial", "a.frm"}, "ostrane: --final is required\n"},
  };
  for (const auto& c : cases) {
    QProcess program;
    program.start(MORVANE_OSTRANE_PATH, c.arguments);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_NE(program.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()), c.line);
  }
}

class OstraneRunTest : public ::testing::Test {
 protected:
  OstraneRunTest() {
    folder.Write("initial.dat", testing::SavedDataFile({MakeRectangle(10, 20, 110, 70)}));
    folder.Write("final.frm", testing::SavedForm({MakeRectangle(30, 20, 130, 90)}));
  }
  std::vector<std::string> BothShapes() const {
    return {"--initial", folder.Path("initial.dat"), "--final", folder.Path("final.frm")};
  }

  TempFolder folder;
};

TEST_F(OstraneRunTest, AFileSizeLimitIsAWriteErrorThatLeavesTheFormWhole) {
  const std::string before = folder.Read("final.frm");
  const ChildResult run = RunChild(MORVANE_OSTRANE_PATH, BothShapes(), WithFileSizeLimit(64));
  EXPECT_EQ(run.killedBy, 0);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.errors,
            "Error whilst saving: Unable to write " + folder.Path("final.frm") +
                ": File too large.\n");
  EXPECT_EQ(folder.Read("final.frm"), before);
  EXPECT_EQ(folder.Listing(), "final.frm initial.dat");
}

}  // namespace
}  // namespace morvane
