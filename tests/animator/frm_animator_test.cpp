/*
 * Tests frmAnimator, the animation tool's window logic, without a real window. The fixture saves
 * shapes with the editor's own writers into a temporary folder. Each test names files through
 * ChangeInitialText and ChangeFinalText, then reads back the controls, the messages and file
 * dialogs that FakeUserDialogs recorded, and the files on disk. FakeUserDialogs also supplies
 * queued answers, and FakeEventPump counts the event pumps made during Go. The animator's Hooks
 * let a test watch each state change, focus request and About call; Go is run to success, to input
 * failures and to a failed write.
 */
#include "animator/frm_animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animator_test_files.h"
#include "support/drawing_objects.h"
#include "support/fake_event_pump.h"
#include "support/fake_user_dialogs.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

using testing::FakeEventPump;
using testing::FakeUserDialogs;
using testing::MakeBox;
using testing::MakeRectangle;
using testing::SavedDataFile;
using testing::SavedForm;
using testing::TempFolder;

// The text expected whenever both names are data files; it is compared verbatim.
constexpr std::string_view kBothDataFiles =
    "One of the input files must be a form file to be modified";

class FrmAnimatorTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so dialogs and events exist before the animator that
  // takes them. The two forms and two data files hold the same pair of rectangles.
  FrmAnimatorTest() : animator(dialogs, events, WriterSettings{}) {
    // The left edge moves from 10 here to 30 in the final shape, a difference of 20, which is why
    // the Go tests look for "(10 + Anim * 20)" in the written form.
    folder.Write("initial.frm", SavedForm({MakeRectangle(10, 20, 110, 70)}));
    folder.Write("final.frm", SavedForm({MakeRectangle(30, 20, 130, 90)}));
    folder.Write("final.dat", SavedDataFile({MakeRectangle(30, 20, 130, 90)}));
    // A shape whose only object is an ellipse, paired with the rectangle form to make Go refuse
    // the two shapes as incompatible.
    folder.Write("ellipse.frm", SavedForm({MakeBox(ObjectType::Ellipse, 0, 0, 10, 10)}));
    folder.Write("initial.dat", SavedDataFile({MakeRectangle(10, 20, 110, 70)}));
  }

  // An empty name is passed on as is, so the box is cleared; any other name is taken inside the
  // temporary folder. The initial name is set first, and the animator updates its state after each
  // call, so a check made afterwards sees the state once both names are set.
  void Name(const std::string& initial, const std::string& final) {
    animator.ChangeInitialText(initial.empty() ? initial : folder.Path(initial));
    animator.ChangeFinalText(final.empty() ? final : folder.Path(final));
  }

  TempFolder folder;
  FakeUserDialogs dialogs;
  FakeEventPump events;
  frmAnimator animator;
};

// Before any name is typed, both boxes show the missing-file colour, the initial form is the
// target and there is no status text.
TEST_F(FrmAnimatorTest, StartsInTheWindowsFirstState) {
  EXPECT_EQ(animator.txtFromForm().BackColor, kMissingFileColour);
  EXPECT_EQ(animator.txtToForm().BackColor, kMissingFileColour);
  EXPECT_TRUE(animator.optInitial().Value);
  EXPECT_FALSE(animator.optFinal().Value);
  EXPECT_TRUE(animator.chkExample());
  EXPECT_FALSE(animator.cmdGoEnabled());
  EXPECT_FALSE(animator.SavingProgress().Visible);
  EXPECT_EQ(animator.lblStatus(), "");
}

// Each row gives the two names and the expected colours, enabled options, chosen target and Go
// state.
TEST_F(FrmAnimatorTest, UpdateInputStateFollowsBothNames) {
  struct Case {
    std::string initial;
    std::string final;
    bool initialGreen;
    bool finalGreen;
    bool initialEnabled;
    bool finalEnabled;
    bool initialSelected;
    bool goEnabled;
  };
  // Only names of existing files turn green, so a truncated name, wildcards, a missing file and
  // "." stay red and keep Go off. A data file disables its own option and moves the target to the
  // other form. "INITIAL.DAT" is not green, yet it still disables the initial option.
  const Case cases[] = {
      {"", "", false, false, true, true, true, false},
      {"initial.frm", "", true, false, true, true, true, false},
      {"initial.fr", "final.frm", false, true, true, true, true, false},
      {"initial.frm", "final.frm", true, true, true, true, true, true},
      {"initial.dat", "final.frm", true, true, false, true, false, true},
      {"initial.frm", "final.dat", true, true, true, false, true, true},
      {"INITIAL.DAT", "final.frm", false, true, false, true, false, false},
      {"initial*.frm", "final.frm", false, true, true, true, true, false},
      {"initial?frm", "final.frm", false, true, true, true, true, false},
      {"missing.frm", "final.frm", false, true, true, true, true, false},
      {".", "final.frm", false, true, true, true, true, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.initial + " / " + row.final);
    // A fresh animator per row stops an earlier row's option choice from carrying over; it shares
    // the fixture's dialogs so the final check covers every row.
    frmAnimator fresh(dialogs, events, WriterSettings{});
    fresh.ChangeInitialText(row.initial.empty() ? "" : folder.Path(row.initial));
    fresh.ChangeFinalText(row.final.empty() ? "" : folder.Path(row.final));
    EXPECT_EQ(fresh.txtFromForm().BackColor,
              row.initialGreen ? kExistingFileColour : kMissingFileColour);
    EXPECT_EQ(fresh.txtToForm().BackColor,
              row.finalGreen ? kExistingFileColour : kMissingFileColour);
    EXPECT_EQ(fresh.optInitial().Enabled, row.initialEnabled);
    EXPECT_EQ(fresh.optFinal().Enabled, row.finalEnabled);
    EXPECT_EQ(fresh.optInitial().Value, row.initialSelected);
    EXPECT_EQ(fresh.optFinal().Value, !row.initialSelected);
    EXPECT_EQ(fresh.cmdGoEnabled(), row.goEnabled);
    // The target path is always the text of whichever box's option is selected.
    EXPECT_EQ(fresh.TargetPath(), fresh.optInitial().Value ? fresh.txtFromForm().Text
                                                           : fresh.txtToForm().Text);
  }
  // No row names two data files, so no row may raise a message.
  EXPECT_TRUE(dialogs.messages.empty());
}

// A data file forces the result into the other form only while it is
// named; the user's own choice is kept, and the status names the target.
TEST_F(FrmAnimatorTest, TheTargetGoesBackToTheInitialFormUnlessTheUserChose) {
  // The initial data file forces the final form as target, and the status names it.
  Name("initial.dat", "final.frm");
  EXPECT_TRUE(animator.optFinal().Value);
  EXPECT_EQ(animator.lblStatus(), "Go will write the animation into " + folder.Path("final.frm"));
  // Swapping in a form returns the target to the initial form, since the user had chosen nothing.
  animator.ChangeInitialText(folder.Path("initial.frm"));
  EXPECT_TRUE(animator.optInitial().Value);
  EXPECT_EQ(animator.TargetPath(), folder.Path("initial.frm"));
  EXPECT_EQ(animator.lblStatus(), "Go will write the animation into " + folder.Path("initial.frm"));

  // Selecting the final option is a user choice; a data file named as the final shape still
  // overrides it, but only while it is named.
  animator.SelectFinalOption();
  EXPECT_EQ(animator.lblStatus(), "Go will write the animation into " + folder.Path("final.frm"));
  animator.ChangeFinalText(folder.Path("final.dat"));
  EXPECT_TRUE(animator.optInitial().Value);
  animator.ChangeFinalText(folder.Path("final.frm"));
  EXPECT_TRUE(animator.optFinal().Value) << "the user's choice comes back";
  // With no initial name Go cannot run, so the status is cleared.
  Name("", "final.frm");
  EXPECT_EQ(animator.lblStatus(), "");  // no run possible: nothing to name
}

// Lengths run from the full length minus 3 up to the full length, giving "initial.", "initial.f",
// "initial.fr" and "initial.frm" after the folder; only the last names an existing file.
TEST_F(FrmAnimatorTest, TypingTurnsTheBoxGreenOnlyAtTheWholeName) {
  const std::string path = folder.Path("initial.frm");
  std::vector<bool> green;
  for (size_t length = path.size() - 3; length <= path.size(); ++length) {
    animator.ChangeInitialText(path.substr(0, length));
    green.push_back(animator.txtFromForm().BackColor == kExistingFileColour);
  }
  EXPECT_EQ(green, (std::vector<bool>{false, false, false, true}));
}

// The message appears only once the second data file is named, and both options and Go are
// disabled.
TEST_F(FrmAnimatorTest, TwoDataFilesAreRefusedOnEveryChange) {
  Name("initial.dat", "final.dat");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kBothDataFiles);
  EXPECT_EQ(dialogs.messages[0].title, "ZEPRA Ostrane");
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Information);
  EXPECT_FALSE(animator.cmdGoEnabled());
  EXPECT_FALSE(animator.optInitial().Enabled);
  EXPECT_FALSE(animator.optFinal().Enabled);

  // Entering the same initial name again, while the final name is still a data file, shows the
  // message again, so every change is checked.
  animator.ChangeInitialText(folder.Path("initial.dat"));
  EXPECT_EQ(dialogs.messages.size(), 2u);
  // A form as the final shape ends the refusal with no new message, and the target becomes the
  // final form because the initial shape is a data file.
  animator.ChangeFinalText(folder.Path("final.frm"));
  EXPECT_EQ(dialogs.messages.size(), 2u);
  EXPECT_TRUE(animator.cmdGoEnabled());
  EXPECT_TRUE(animator.optFinal().Value);
}

// The final name "shape.dat" does not exist but still counts as a data file by its name, so
// browsing for the initial shape offers forms only.
TEST_F(FrmAnimatorTest, BrowseOffersFormsOnlyBesideADataFile) {
  animator.ChangeFinalText("shape.dat");
  // Only one dialog result is queued: the first browse gets it, and the second browse finds none
  // and counts as cancelled.
  dialogs.openDialogResults.push_back(FileDialogResult{folder.Path("initial.frm"), 1});
  animator.BrowseInitial();
  animator.BrowseFinal();  // cancelled: nothing changes
  animator.ChangeInitialText(".dat");
  animator.BrowseFinal();
  ASSERT_EQ(dialogs.openDialogs.size(), 3u);
  const FileDialogRequest& first = dialogs.openDialogs[0];
  EXPECT_EQ(first.title, "Open Form");
  EXPECT_EQ(first.filter, "Form Files|*.frm");
  EXPECT_EQ(first.filterIndex, 1);
  EXPECT_EQ(first.defaultExtension, ".frm");
  EXPECT_EQ(first.initialName, "");
  EXPECT_EQ(first.flags, 2101252);
  EXPECT_EQ(dialogs.openDialogs[1].filter, "Form Files (*.frm)|*.frm;|Data Files (*.dat)|*.dat");
  // ".dat" alone is not more than four characters.
  EXPECT_EQ(dialogs.openDialogs[2].filter, "Form Files (*.frm)|*.frm;|Data Files (*.dat)|*.dat");
  // The cancelled browse left the final name untouched.
  EXPECT_EQ(animator.txtToForm().Text, "shape.dat");
}

// The hook records each status change once. While the progress bar is shown, it checks that a save
// is in progress and that Go, the name box and Browse are all disabled.
TEST_F(FrmAnimatorTest, GoWritesTheChosenFormAndReportsEachStage) {
  Name("initial.dat", "final.frm");
  std::vector<std::string> statuses;
  int largestProgress = 0;
  animator.Hooks.changed = [&] {
    if (statuses.empty() || statuses.back() != animator.lblStatus()) {
      statuses.push_back(animator.lblStatus());
    }
    if (animator.SavingProgress().Visible) {
      largestProgress = std::max(largestProgress, animator.SavingProgress().Value);
      EXPECT_TRUE(animator.SaveInProgress());
      EXPECT_FALSE(animator.cmdGoEnabled());
      EXPECT_FALSE(animator.txtFromForm().Enabled);
      EXPECT_FALSE(animator.cmdBrowseEnabled());
    }
  };
  const std::string initialBytes = folder.Read("initial.dat");
  // The status runs through each stage in order; progress peaks at 1 and the event queue is pumped
  // once.
  ASSERT_TRUE(animator.Go());
  EXPECT_EQ(statuses, (std::vector<std::string>{"Opening Initial Form...", "Opening Final Form...",
                                                "Calculating Animation...", "Saving...",
                                                "All done!"}));
  EXPECT_EQ(largestProgress, 1);
  EXPECT_EQ(events.pumps, 1);
  EXPECT_TRUE(dialogs.messages.empty());
  // The data file used as the initial shape is only read; the generated function goes into the
  // final form.
  EXPECT_EQ(folder.Read("initial.dat"), initialBytes);
  EXPECT_NE(folder.Read("final.frm").find("CreateFormRegion(Anim As Double"), std::string::npos);
  EXPECT_NE(folder.Read("final.frm").find("(10 + Anim * 20)"), std::string::npos);
  EXPECT_TRUE(animator.cmdGoEnabled());
  EXPECT_TRUE(animator.txtFromForm().Enabled);
  EXPECT_FALSE(animator.SavingProgress().Visible);
}

// Rows cover a missing initial file, a missing final file, incompatible shapes and a form with no
// region block. Each row gets a fresh animator with its own dialogs, so every row must show
// exactly one error.
TEST_F(FrmAnimatorTest, FailuresLeaveBothFilesAsTheyWere) {
  struct Case {
    std::string initial;
    std::string final;
    std::string message;
    std::string title;
  };
  const Case cases[] = {
      {"missing.frm", "final.frm", folder.Path("missing.frm") + " does not exist",
       "ZEPRA Ostrane"},
      {"initial.frm", "missing.frm", folder.Path("missing.frm") + " does not exist",
       "ZEPRA Ostrane"},
      {"initial.frm", "ellipse.frm", "Incompaitble Forms", "ZEPRA Ostrane"},
      {"initial.frm", "plain.frm", "No Shaped Form Information in " + folder.Path("plain.frm") + "!",
       "ZEPRA Ostrane"},
  };
  // plain.frm is written before the listing is taken, so the listing check allows it and nothing
  // else.
  folder.Write("plain.frm", "Version 5.00\r\nBegin VB.Form Plain\r\nEnd\r\n");
  const std::string listing = folder.Listing();
  const std::string initialBytes = folder.Read("initial.frm");
  for (const Case& row : cases) {
    SCOPED_TRACE(row.message);
    FakeUserDialogs rowDialogs;
    frmAnimator fresh(rowDialogs, events, WriterSettings{});
    std::vector<AnimatorTextBoxId> focus;
    // Records which name box Go sends focus to.
    fresh.Hooks.setFocus = [&focus](AnimatorTextBoxId id) { focus.push_back(id); };
    fresh.ChangeInitialText(folder.Path(row.initial));
    fresh.ChangeFinalText(folder.Path(row.final));
    EXPECT_FALSE(fresh.Go());
    EXPECT_EQ(fresh.lblStatus(), "Failed!");
    ASSERT_EQ(rowDialogs.messages.size(), 1u);
    EXPECT_EQ(rowDialogs.messages[0].text, row.message);
    EXPECT_EQ(rowDialogs.messages[0].title, row.title);
    EXPECT_EQ(rowDialogs.messages[0].icon, MessageIcon::Error);
    // Focus goes to the box that names the missing file.
    if (row.initial == "missing.frm") {
      EXPECT_EQ(focus, std::vector{AnimatorTextBoxId::txtFromForm});
    }
    if (row.final == "missing.frm") {
      EXPECT_EQ(focus, std::vector{AnimatorTextBoxId::txtToForm});
    }
    // An unchanged listing means a failed Go leaves no new or partial file behind.
    EXPECT_EQ(folder.Listing(), listing);
    EXPECT_EQ(folder.Read("initial.frm"), initialBytes);
  }
}

// A write failure has its own title, "Error whilst saving", unlike the input errors.
TEST_F(FrmAnimatorTest, AWriteFailureIsReportedUnderItsOwnTitle) {
  Name("initial.frm", "final.frm");
  const std::string initialBytes = folder.Read("initial.frm");
  {
    // A disk with no room for the new form makes the write fail.
    testing::FileSizeLimit full(16);
    EXPECT_FALSE(animator.Go());
  }
  EXPECT_EQ(animator.lblStatus(), "Failed!");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Error whilst saving");
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
  EXPECT_EQ(folder.Read("initial.frm"), initialBytes);
  // After the failure, the save flag is cleared and Go is enabled again, which lets the second Go
  // run the whole sequence.
  EXPECT_FALSE(animator.SaveInProgress());
  EXPECT_TRUE(animator.cmdGoEnabled());

  // Go runs the whole sequence again once there is room.
  EXPECT_TRUE(animator.Go());
  EXPECT_EQ(animator.lblStatus(), "All done!");
}

// About only triggers the showAbout hook, so the test counts its calls.
TEST_F(FrmAnimatorTest, AboutOpensTheAboutBox) {
  int shown = 0;
  animator.Hooks.showAbout = [&shown] { ++shown; };
  animator.About();
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace morvane
