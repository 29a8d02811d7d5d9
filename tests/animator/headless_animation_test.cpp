/*
 * Tests RunHeadlessAnimation, which runs the animator's Go sequence from a HeadlessAnimation
 * request, writes errors to a stream and returns an exit code. Each refused request must exit with
 * 1, write one line headed "ZEPRA Ostrane: " and leave final.frm byte for byte as it was. A last
 * request with no explicit target and withExample off must succeed silently, write into the form
 * and add no example sub.
 */
#include "animator/headless_animation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "animator_test_files.h"
#include "support/drawing_objects.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

using testing::MakeRectangle;
using testing::SavedDataFile;
using testing::SavedForm;
using testing::TempFolder;

TEST(HeadlessAnimationTest, RunsGoWithoutAWindow) {
  TempFolder folder;
  folder.Write("initial.dat", SavedDataFile({MakeRectangle(10, 20, 110, 70)}));
  folder.Write("final.frm", SavedForm({MakeRectangle(30, 20, 130, 90)}));
  folder.Write("other.dat", SavedDataFile({MakeRectangle(30, 20, 130, 90)}));
  std::filesystem::create_directory(folder.Path("forms"));
  const std::string dataBytes = folder.Read("initial.dat");
  const std::string formBytes = folder.Read("final.frm");

  struct Case {
    std::string initial;
    std::string final;
    std::optional<AnimationTarget> into;
    int exitCode;
    std::string errors;
  };
  // Asking to save into the initial shape fails when it is a data file. The other rows fail on two
  // data files, on a missing file and on a folder.
  const Case cases[] = {
      {"initial.dat", "final.frm", AnimationTarget::Initial, 1,
       "ZEPRA Ostrane: " + folder.Path("initial.dat") +
           " is a data file: the result can only be saved into a form.\n"},
      {"initial.dat", "other.dat", std::nullopt, 1,
       "ZEPRA Ostrane: One of the input files must be a form file to be modified\n"},
      {"missing.frm", "final.frm", std::nullopt, 1,
       "ZEPRA Ostrane: " + folder.Path("missing.frm") + " does not exist\n"},
      // A folder is there, but is no file.
      {"forms", "final.frm", std::nullopt, 1,
       "ZEPRA Ostrane: Unable to read " + folder.Path("forms") + ": it is a folder, not a file.\n"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.initial + " / " + row.final);
    std::ostringstream errors;
    HeadlessAnimation request;
    request.initial = folder.Path(row.initial);
    request.final = folder.Path(row.final);
    // An empty into leaves the choice of target to the run itself.
    request.into = row.into;
    EXPECT_EQ(RunHeadlessAnimation(request, errors), row.exitCode);
    EXPECT_EQ(errors.str(), row.errors);
    EXPECT_EQ(folder.Read("final.frm"), formBytes);
  }

  // The default target is the form, since the initial shape is a data file.
  std::ostringstream errors;
  HeadlessAnimation request;
  request.initial = folder.Path("initial.dat");
  request.final = folder.Path("final.frm");
  // With the example off, the written form must not contain ExampleAnimate.
  request.withExample = false;
  EXPECT_EQ(RunHeadlessAnimation(request, errors), 0);
  EXPECT_EQ(errors.str(), "");
  // The data file is only read; the animation goes into final.frm, whose left edge moves from 10
  // to 30.
  EXPECT_EQ(folder.Read("initial.dat"), dataBytes);
  const std::string animated = folder.Read("final.frm");
  EXPECT_NE(animated.find("(10 + Anim * 20)"), std::string::npos);
  EXPECT_EQ(animated.find("ExampleAnimate"), std::string::npos);
}

}  // namespace
}  // namespace morvane
