// The editor keeps crash-recovery copies as the user works: drawing starts
// the delay, saving and closing remove the copy, and the next start after a
// crash offers it back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "shell/memory_settings_store.h"
#include "support/fake_delay_timer.h"
#include "support/headless_editor.h"
#include "support/recovery_files.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// An editor window with crash recovery over folder, loaded as at start-up.
struct RecoveringEditor : testing::HeadlessEditor {
  explicit RecoveringEditor(const std::string& folder, std::deque<MessageAnswer> answers = {})
      : HeadlessEditor(
            testing::EditorOptions().RecoveryFolder(folder).Answers(std::move(answers))) {}
};

using testing::RecoveryFilesIn;

class MainWinRecoveryTest : public ::testing::Test {
 protected:
  testing::TempFolder temp;
  const std::string folder = temp.Path("recovery");
};

TEST_F(MainWinRecoveryTest, DrawingStartsTheDelayAndSavingRemovesTheCopy) {
  RecoveringEditor editor(folder);
  EXPECT_FALSE(editor.timer->running);
  editor.DrawRectangle();
  ASSERT_TRUE(editor.timer->running);
  editor.timer->Expire();
  EXPECT_EQ(RecoveryFilesIn(folder).size(), 1u);

  editor.dialogs.saveDialogResults.push_back(FileDialogResult{temp.Path("shape.dat"), 3});
  editor.win.RunCommand("Save");
  ASSERT_TRUE(editor.win.Document().Saved);
  EXPECT_TRUE(RecoveryFilesIn(folder).empty());
}

TEST_F(MainWinRecoveryTest, AClosedEditorLeavesNothingAndACrashedOneItsShape) {
  {
    RecoveringEditor closed(folder);
    closed.DrawRectangle();
    closed.timer->Expire();
    closed.dialogs.answers = {MessageAnswer::No};  // do not save before exiting
    ASSERT_TRUE(closed.win.QueryClose());
    EXPECT_TRUE(fs::is_empty(folder));
  }
  {
    RecoveringEditor crashed(folder);
    crashed.DrawRectangle();
    crashed.win.Document().CurrentFile = "/forms/main.frm";
    crashed.win.Document().BelongsToCurrentFile = true;
    crashed.win.Document().FileKind = FileKind::VisualBasic4;
    crashed.timer->Expire();
  }  // gone without closing, as a crash leaves it

  RecoveringEditor next(folder, {MessageAnswer::Yes});
  ASSERT_EQ(next.dialogs.messages.size(), 1u);
  EXPECT_EQ(next.dialogs.messages[0].text, kRestoreQuestion);
  const ShapeDocument& document = next.win.Document();
  ASSERT_EQ(document.DrawingObjects.size(), 1u);
  EXPECT_EQ(document.DrawingObjects[0]->Right, 40);
  EXPECT_FALSE(document.Saved);
  EXPECT_EQ(document.CurrentFile, "/forms/main.frm");
  EXPECT_EQ(document.FileKind, FileKind::VisualBasic4);
  EXPECT_EQ(next.view.caption, "*main.frm - Morvane");
  EXPECT_EQ(next.win.Area().PersistentImage.Pixel(20, 20), 255u);
  EXPECT_TRUE(next.win.Bar().Enabled("Undo"));
}

// After New the shape belongs to no file, whatever name Save goes on
// proposing; its copy is restored untitled, and the settings changed in
// the crashed session were written as they changed.
TEST_F(MainWinRecoveryTest, AShapeBegunWithNewIsRestoredUntitled) {
  const std::string saved = temp.Path("a.dat");
  {
    RecoveringEditor crashed(folder);
    crashed.DrawRectangle();
    crashed.dialogs.saveDialogResults.push_back(FileDialogResult{saved, 3});
    crashed.win.RunCommand("Save");
    crashed.DrawRectangle();
    crashed.dialogs.answers = {MessageAnswer::No};  // do not save before New
    crashed.win.RunCommand("New");
    crashed.DrawRectangle();
    crashed.win.RunCommand("OutlinedShapes");
    crashed.win.RunCommand("Save");  // cancelled
    EXPECT_EQ(crashed.dialogs.saveDialogs.back().initialName, saved);
    crashed.timer->Expire();
    EXPECT_EQ(crashed.store.ReadSetting("Settings", "FilledShapes", ""), "False");
  }  // gone without closing

  RecoveringEditor next(folder, {MessageAnswer::Yes});
  ASSERT_EQ(next.win.Document().DrawingObjects.size(), 1u);
  EXPECT_EQ(next.win.Document().CurrentFile, "");
  EXPECT_EQ(next.view.caption, "*Untitled - Morvane");
  next.win.RunCommand("Save");  // cancelled
  EXPECT_EQ(next.dialogs.saveDialogs.back().initialName, "");
}

}  // namespace
}  // namespace morvane
