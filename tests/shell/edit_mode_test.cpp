// The edit-mode switch as the window drives it: the tools each mode offers,
// the current object, and the keys and boxes that act on it.
#include <gtest/gtest.h>

#include "shell/main_win.h"
#include "shell/memory_settings_store.h"
#include "support/drawing_objects.h"
#include "support/fake_event_pump.h"
#include "support/fake_user_dialogs.h"
#include "support/recording_main_win_view.h"

namespace morvane {
namespace {

using testing::MakeBox;
using testing::MakePolygon;
using testing::MakeRectangle;

class EditModeTest : public ::testing::Test {
 protected:
  testing::RecordingMainWinView view;
  testing::FakeUserDialogs dialogs;
  testing::FakeEventPump events;
  MemorySettingsStore store;
  MainWin win{view, dialogs, events};

  void SetUp() override {
    win.ResizeDrawingArea(200, 100);
    win.Load(store, {});
  }
  void AddObjects() {
    win.Document().DrawingObjects = {
        MakeBox(ObjectType::Ellipse, 10, 10, 50, 40, CombineMethod::Xor),
        MakePolygon({{60, 10}, {90, 10}, {75, 40}}, CombineMethod::Or, FillMode::Alternate),
        MakeRectangle(5, 50, 30, 70, CombineMethod::And)};
    win.Bar().SetEnabled("Undo", true);
  }
  void TypeObjectNumber(const std::string& text) {
    win.Bar().SetText("CurrentRecordBox", text);
    win.ToolTextChanged("CurrentRecordBox");
  }
};

TEST_F(EditModeTest, AnEmptyDocumentHasNothingToEdit) {
  win.RunCommand("EditMode");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "There are no drawing objects in the current file to edit.");
  EXPECT_EQ(dialogs.messages[0].title, "Nothing to Edit");
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
  EXPECT_FALSE(win.Edit().Active());
  EXPECT_FALSE(win.Bar().Checked("EditMode"));
}

TEST_F(EditModeTest, EnteringShowsTheFirstObjectAndLocksTheFileCommands) {
  AddObjects();
  win.Document().Saved = true;
  win.RunCommand("EditMode");
  EXPECT_TRUE(win.Edit().Active());
  EXPECT_TRUE(win.Bar().Checked("EditMode"));
  EXPECT_FALSE(win.Document().Saved);
  EXPECT_EQ(win.Edit().CurrentIndex(), 1);
  EXPECT_EQ(win.Edit().CurrentObject(), win.Document().DrawingObjects[0]);
  EXPECT_EQ(win.Bar().FindTool("CurrentRecordBox")->Text, "1");
  // The type and method tools show the current object's own.
  EXPECT_TRUE(win.Bar().Checked("Ellipse"));
  EXPECT_TRUE(win.Bar().Checked("XOR"));
  EXPECT_TRUE(win.Bar().FindBand("Edit Bar")->Visible);
  for (const char* key : {"First", "Next", "DeleteB", "CopyShape", "ModeSwap"}) {
    EXPECT_TRUE(win.Bar().Enabled(key)) << key;
  }
  // Nothing copied yet, nothing to paste; the object is as loaded.
  EXPECT_FALSE(win.Bar().Enabled("PasteShape"));
  EXPECT_FALSE(win.Bar().Enabled("ResetB"));
  for (const char* key : {"mnuFile", "New", "Open", "Save", "Modify", "ExportBitmap", "Undo",
                          "Redo", "EdgeTracer", "mnuToolbars", "SaveLayout", "Customise"}) {
    EXPECT_FALSE(win.Bar().Enabled(key)) << key;
  }
  // The shortcuts follow their tools.
  win.KeyDown('Z', KeyModifiers::Ctrl);
  EXPECT_EQ(win.Document().DrawingObjects.size(), 3u);
}

TEST_F(EditModeTest, LeavingBringsTheDrawingToolsBack) {
  AddObjects();
  win.RunCommand("EditMode");
  win.RunCommand("EditMode");
  EXPECT_FALSE(win.Edit().Active());
  EXPECT_FALSE(win.Bar().Checked("EditMode"));
  EXPECT_FALSE(win.Bar().FindBand("Edit Bar")->Visible);
  EXPECT_FALSE(win.Bar().Enabled("First"));
  EXPECT_EQ(win.Bar().Caption("ModeSwap"), "Numerical");
  for (const char* key : {"mnuFile", "New", "Open", "Save", "Modify", "EdgeTracer", "Undo",
                          "mnuToolbars", "SaveLayout", "Rectangle", "AND"}) {
    EXPECT_TRUE(win.Bar().Enabled(key)) << key;
  }
  // Redo only when something was undone.
  EXPECT_FALSE(win.Bar().Enabled("Redo"));
}

TEST_F(EditModeTest, CommandsActOnTheEditedObject) {
  AddObjects();
  win.RunCommand("EditMode");
  // Object types are refused; methods change the edited object.
  win.RunCommand("Rectangle");
  EXPECT_TRUE(win.Bar().Checked("Ellipse"));
  win.RunCommand("NOT");
  EXPECT_EQ(win.Document().DrawingObjects[0]->Method, CombineMethod::Not);

  TypeObjectNumber("2");
  EXPECT_EQ(win.Edit().CurrentObject(), win.Document().DrawingObjects[1]);
  EXPECT_TRUE(win.Bar().Checked("Polygon"));
  win.RunCommand("PolyWinding");
  EXPECT_EQ(win.Document().DrawingObjects[1]->Top, CodeOf(FillMode::Winding));
  EXPECT_TRUE(win.Bar().Checked("PolyWinding"));

  // A press in edit mode draws nothing new.
  win.MouseDown({MouseButton::Left, KeyModifiers::None, 100, 50});
  win.MouseUp({MouseButton::Left, KeyModifiers::None, 100, 50});
  EXPECT_EQ(win.Document().DrawingObjects.size(), 3u);
}

TEST_F(EditModeTest, TheObjectNumberBoxClampsToTheObjects) {
  AddObjects();
  win.RunCommand("EditMode");
  const struct {
    const char* text;
    int16_t index;
  } cases[] = {{"3", 3}, {"0", 1}, {"-4", 1}, {"99", 3}, {" 2 ", 2}, {"2.5", 2},
               {"abc", 2}, {"12,5", 2}, {"", 2}, {"99999999", 3}};
  for (const auto& c : cases) {
    TypeObjectNumber(c.text);
    EXPECT_EQ(win.Edit().CurrentIndex(), c.index) << c.text;
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(EditModeTest, DeleteRunsOnlyInGraphicalEditing) {
  AddObjects();
  win.KeyDown(46, KeyModifiers::None);  // drawing mode: nothing
  EXPECT_TRUE(dialogs.messages.empty());
  win.RunCommand("EditMode");
  win.Bar().SetCaption("ModeSwap", "Graphical");  // numerical editing
  win.KeyDown(8, KeyModifiers::None);
  EXPECT_EQ(win.Document().DrawingObjects.size(), 3u);
}

TEST_F(EditModeTest, ALayoutSavedInEditModeStartsInDrawingMode) {
  testing::RecordingMainWinView otherView;
  MainWin other{otherView, dialogs, events};
  other.Bar().SetBandVisible("Edit Bar", true);
  other.Bar().SetEnabled("First", true);
  other.Load(store, {});
  EXPECT_FALSE(other.Bar().FindBand("Edit Bar")->Visible);
  EXPECT_FALSE(other.Bar().Enabled("First"));
  EXPECT_TRUE(other.Bar().Enabled("Rectangle"));
}

}  // namespace
}  // namespace morvane
