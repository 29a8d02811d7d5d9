// Ostrane's program as a user starts it: a usage error is one line naming
// what is wrong, the run from options needs no display, and what stops a
// run (a file size limit, no display for the window) is one line too.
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
using testing::WithoutDisplay;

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

// The window needs a display; the run from options does not, and must not
// go looking for one.
TEST_F(OstraneRunTest, WithoutADisplayTheWindowIsOneLineAndTheRunFromOptionsWorks) {
  for (const std::vector<std::string>& platform :
       {std::vector<std::string>{}, std::vector<std::string>{"QT_QPA_PLATFORM=xcb"}}) {
    const ChildResult window = RunChild(MORVANE_OSTRANE_PATH, {}, WithoutDisplay(platform));
    EXPECT_EQ(window.exitCode, 1);
    EXPECT_EQ(window.errors, "ostrane: no display could be opened.\n");
    EXPECT_EQ(window.output, "");
  }
  const std::string before = folder.Read("final.frm");
  const ChildResult run = RunChild(MORVANE_OSTRANE_PATH, BothShapes(), WithoutDisplay());
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_NE(folder.Read("final.frm"), before);
}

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
