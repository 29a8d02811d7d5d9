// The edit-mode switch as the window drives it: the tools each mode offers,
// the current object, the Edit Bar's commands, and the keys, boxes and drops
// that act on them.
#include <gtest/gtest.h>

#include <functional>

#include "shell/memory_settings_store.h"
#include "support/document_change_log.h"
#include "support/drawing_objects.h"
#include "support/headless_editor.h"

namespace morvane {
namespace {

using testing::MakeBox;
using testing::MakePolygon;
using testing::MakeRectangle;

// Key code of the delete key, passed to KeyDown with no modifiers.
constexpr int kDeleteKey = 46;

// Runs each test on a HeadlessEditor made with no arguments; the references below are short names
// for its window, view, ports and store.
class EditModeTest : public ::testing::Test {
 protected:
  // Declared first so that the references after it bind to members of an editor that already
  // exists.
  testing::HeadlessEditor editor{testing::EditorOptions().Arguments({})};
  MainWin& win = editor.win;
  testing::RecordingMainWinView& view = editor.view;
  testing::FakeUserDialogs& dialogs = editor.dialogs;
  testing::FakeEventPump& events = editor.events;
  MemorySettingsStore& store = editor.store;

  // Three objects of different types and methods; the polygon's explicit Alternate fill lets
  // PolyWinding be seen to change it.
  void AddObjects() {
    win.Document().DrawingObjects = {
        MakeBox(ObjectType::Ellipse, 10, 10, 50, 40, CombineMethod::Xor),
        MakePolygon({{60, 10}, {90, 10}, {75, 40}}, CombineMethod::Or, FillMode::Alternate),
        MakeRectangle(5, 50, 30, 70, CombineMethod::And)};
    // Undo is turned on by hand so that entering edit mode has something to disable and leaving
    // has something to restore.
    win.Bar().SetEnabled("Undo", true);
  }
  const DrawingObjectList& Objects() { return win.Document().DrawingObjects; }
  // Setting the text alone does nothing; the box acts when ToolTextChanged reports the change, as
  // typing would.
  void TypeObjectNumber(const std::string& text) {
    win.Bar().SetText("CurrentRecordBox", text);
    win.ToolTextChanged("CurrentRecordBox");
  }
};

TEST_F(EditModeTest, AnEmptyDocumentHasNothingToEdit) {
  // With no objects, entering edit mode only shows a warning and leaves the mode off.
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
  // Set so that entering can be seen to clear it.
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
  // Ellipse and XOR come from the first object, not from tool defaults.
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

// Shown by the user outside edit mode, the Edit Bar offers nothing to click
// but Copy, which does nothing before edit mode was first entered.
TEST_F(EditModeTest, TheEditBarShownOutsideEditModeIsDisabled) {
  // Shows the band directly, without entering edit mode.
  win.Bar().SetBandVisible("Edit Bar", true);
  for (const std::string& key : win.Bar().FindBand("Edit Bar")->ToolKeys) {
    EXPECT_EQ(win.Bar().Enabled(key), key == "CopyShape") << key;
  }
  AddObjects();
  // Entering and leaving once; afterwards even CopyShape is disabled on the shown band.
  win.RunCommand("EditMode");
  win.RunCommand("EditMode");
  win.Bar().SetBandVisible("Edit Bar", true);
  for (const std::string& key : win.Bar().FindBand("Edit Bar")->ToolKeys) {
    EXPECT_FALSE(win.Bar().Enabled(key)) << key;
  }
}

TEST_F(EditModeTest, LeavingBringsTheDrawingToolsBack) {
  AddObjects();
  win.RunCommand("EditMode");
  win.RunCommand("EditMode");
  EXPECT_FALSE(win.Edit().Active());
  EXPECT_FALSE(win.Bar().Checked("EditMode"));
  EXPECT_FALSE(win.Bar().FindBand("Edit Bar")->Visible);
  EXPECT_FALSE(win.Bar().Enabled("First"));
  // The caption is back to Numerical, the mode a ModeSwap would enter next.
  EXPECT_EQ(win.Bar().Caption("ModeSwap"), "Numerical");
  for (const char* key : {"mnuFile", "New", "Open", "Save", "Modify", "EdgeTracer", "Undo",
                          "mnuToolbars", "SaveLayout", "Rectangle", "AND"}) {
    // Undo reappears because the fixture enabled it before entering.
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
  // The Rectangle command was refused, so the Ellipse tool stays checked.
  EXPECT_TRUE(win.Bar().Checked("Ellipse"));
  win.RunCommand("NOT");
  EXPECT_EQ(win.Document().DrawingObjects[0]->Method, CombineMethod::Not);

  // Moving by the object number box also moves the type tool to the polygon's.
  TypeObjectNumber("2");
  EXPECT_EQ(win.Edit().CurrentObject(), win.Document().DrawingObjects[1]);
  EXPECT_TRUE(win.Bar().Checked("Polygon"));
  win.RunCommand("PolyWinding");
  // The polygon keeps its fill mode in its Top field, as the code CodeOf gives for the mode.
  EXPECT_EQ(win.Document().DrawingObjects[1]->Top, CodeOf(FillMode::Winding));
  EXPECT_TRUE(win.Bar().Checked("PolyWinding"));

  // A press in edit mode draws nothing new.
  win.MouseDown({MouseButton::Left, KeyModifiers::None, 100, 50});
  win.MouseUp({MouseButton::Left, KeyModifiers::None, 100, 50});
  // The press and release add no object to the list.
  EXPECT_EQ(win.Document().DrawingObjects.size(), 3u);
}

// Whatever edit mode changes, the document tells, so that crash recovery
// hears of it: entering marks the shape unsaved, and each edit by a command,
// the mouse or the numerical editor's values is told once as Edited. The
// repaint an edit had is the one its telling brings.
TEST_F(EditModeTest, EveryEditIsToldOnceWithItsOneRepaint) {
  AddObjects();
  win.Document().Saved = true;
  // Records every change the document reports from here on.
  testing::DocumentChangeLog told{win.Document()};
  // A right-click press and release at one point; used twice at the same place on the polygon, it
  // first adds a point and then removes it.
  const auto rightClick = [this](double x, double y) {
    win.MouseDown({MouseButton::Right, KeyModifiers::None, x, y});
    win.MouseUp({MouseButton::Right, KeyModifiers::None, x, y});
  };
  // One step: its name, its action, the document changes it must cause, and how many area changes
  // the view must record for it.
  struct Step {
    const char* name;
    std::function<void()> act;
    std::vector<DocumentChange> told;
    int repaints;
  };
  const std::vector<DocumentChange> none;
  const std::vector<DocumentChange> edited{DocumentChange::Edited};
  // Deleting the polygon leaves the rectangle current at index 2, so the first values step puts X1
  // = 1 into it when First moves away, the next puts 2 into the ellipse on ModeSwap, and the last
  // overwrites that with 3 as edit mode ends.
  const Step steps[] = {
      {"entering", [&] { win.RunCommand("EditMode"); }, {DocumentChange::Unsaved}, 1},
      {"a method", [&] { win.RunCommand("NOT"); }, edited, 1},
      {"going to the polygon", [&] { win.RunCommand("Next"); }, none, 1},
      {"a point added", [&] { rightClick(120, 80); }, edited, 1},
      {"the point removed", [&] { rightClick(120, 80); }, edited, 1},
      {"a fill mode", [&] { win.RunCommand("PolyWinding"); }, edited, 1},
      {"deleting the polygon", [&] { win.RunCommand("DeleteB"); }, edited, 1},
      {"numerical editing", [&] { win.RunCommand("ModeSwap"); }, none, 0},
      {"values left behind",
       [&] {
         win.Frame().TypeText(EditControl::X1, "1");
         win.RunCommand("First");
       },
       edited, 1},
      {"values taken along",
       [&] {
         win.Frame().TypeText(EditControl::X1, "2");
         win.RunCommand("ModeSwap");
       },
       edited, 1},
      {"leaving with values",
       [&] {
         win.RunCommand("ModeSwap");
         win.Frame().TypeText(EditControl::X1, "3");
         win.RunCommand("EditMode");
       },
       edited, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Cleared before each step so that each step is compared only with its own changes.
    told.changes.clear();
    const int repaints = view.areaChanges;
    step.act();
    EXPECT_EQ(told.changes, step.told);
    EXPECT_EQ(view.areaChanges - repaints, step.repaints);
  }
  // X1 lands in Left: the ellipse ends with 3 and the rectangle, now second, with 1.
  EXPECT_EQ(Objects()[0]->Left, 3);
  EXPECT_EQ(Objects()[1]->Left, 1);

  // Deleting the last object ends edit mode and tells that edit.
  win.Document().DrawingObjects = {MakeRectangle(1, 1, 5, 5)};
  win.RunCommand("EditMode");
  told.changes.clear();
  const int repaints = view.areaChanges;
  win.RunCommand("DeleteB");
  EXPECT_FALSE(win.Edit().Active());
  EXPECT_EQ(told.changes, edited);
  EXPECT_EQ(view.areaChanges - repaints, 1);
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
  // Out-of-range or unreadable numbers are handled without any message.
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(EditModeTest, DeleteRunsOnlyInGraphicalEditing) {
  AddObjects();
  // Outside edit mode the delete key neither deletes nor warns.
  win.KeyDown(46, KeyModifiers::None);  // drawing mode: nothing
  EXPECT_TRUE(dialogs.messages.empty());
  win.RunCommand("EditMode");
  // Changing the caption alone is enough to count as numerical editing here, and the key press
  // below removes nothing.
  win.Bar().SetCaption("ModeSwap", "Graphical");  // numerical editing
  win.KeyDown(8, KeyModifiers::None);
  EXPECT_EQ(win.Document().DrawingObjects.size(), 3u);
}

TEST_F(EditModeTest, ALayoutSavedInEditModeStartsInDrawingMode) {
  // A second editor with its own view but the fixture's dialogs and events.
  testing::RecordingMainWinView otherView;
  testing::HeadlessEditor otherEditor(testing::OverPorts(otherView, dialogs, events));
  MainWin& other = otherEditor.win;
  // Its bar is set up as edit mode would leave it: the Edit Bar shown and First enabled.
  other.Bar().SetBandVisible("Edit Bar", true);
  other.Bar().SetEnabled("First", true);
  // Loading from the shared store puts it back into drawing mode, whatever the bar showed.
  other.Load(store, {});
  EXPECT_FALSE(other.Bar().FindBand("Edit Bar")->Visible);
  EXPECT_FALSE(other.Bar().Enabled("First"));
  EXPECT_TRUE(other.Bar().Enabled("Rectangle"));
}

TEST_F(EditModeTest, NavigationStaysWithinTheObjects) {
  AddObjects();
  win.RunCommand("EditMode");
  const struct {
    const char* command;
    int16_t index;
  } steps[] = {{"Previous", 1}, {"Next", 2}, {"Next", 3}, {"Next", 3},
               {"First", 1},    {"Last", 3}, {"Previous", 2}};
  for (const auto& step : steps) {
    win.RunCommand(step.command);
    EXPECT_EQ(win.Edit().CurrentIndex(), step.index) << step.command;
    EXPECT_EQ(win.Bar().FindTool("CurrentRecordBox")->Text, std::to_string(step.index));
    EXPECT_EQ(win.Edit().CurrentObject(), Objects()[static_cast<size_t>(step.index - 1)]);
  }
  EXPECT_TRUE(win.Bar().Checked("Polygon"));
}

TEST_F(EditModeTest, DeletingKeepsThePositionAndTheLastOneEndsEditMode) {
  AddObjects();
  win.RunCommand("EditMode");
  // Held to check that, once the second object is gone, the former third sits at index 2 and is
  // still current.
  const DrawingObjectRef third = Objects()[2];
  win.RunCommand("Next");
  win.RunCommand("DeleteB");  // the second: the former third takes its place
  EXPECT_EQ(Objects().size(), 2u);
  EXPECT_EQ(win.Edit().CurrentIndex(), 2);
  EXPECT_EQ(win.Edit().CurrentObject(), third);
  win.KeyDown(kDeleteKey, KeyModifiers::None);  // the last: the new last is shown
  EXPECT_EQ(win.Edit().CurrentIndex(), 1);
  // Deletes the only object left.
  win.RunCommand("DeleteB");
  EXPECT_TRUE(Objects().empty());
  EXPECT_FALSE(win.Edit().Active());
  EXPECT_FALSE(win.Bar().Checked("EditMode"));
  EXPECT_FALSE(win.Bar().FindBand("Edit Bar")->Visible);
  EXPECT_FALSE(win.Bar().Enabled("Undo"));  // nothing left to undo
  EXPECT_TRUE(win.Bar().Enabled("Rectangle"));
}

TEST_F(EditModeTest, TheDeleteKeyLeavesTypedTextAlone) {
  AddObjects();
  win.RunCommand("EditMode");
  // While a text field has focus, the key presses go to it.
  win.SetTextFieldFocused(true);
  win.KeyDown(kDeleteKey, KeyModifiers::None);
  win.KeyDown(8, KeyModifiers::None);
  EXPECT_EQ(Objects().size(), 3u);
  win.SetTextFieldFocused(false);
  win.RunCommand("ModeSwap");  // numerical editing: the keys edit the boxes
  win.KeyDown(kDeleteKey, KeyModifiers::None);
  EXPECT_EQ(Objects().size(), 3u);
}

TEST_F(EditModeTest, TheClipboardHoldsAnIndependentCopyForAsLongAsTheProgramRuns) {
  AddObjects();
  win.RunCommand("EditMode");
  win.RunCommand("Next");
  // Ctrl+C on the polygon fills the clipboard.
  win.KeyDown('C', KeyModifiers::Ctrl);
  EXPECT_TRUE(win.Bar().Enabled("PasteShape"));
  Objects()[1]->PolyPoints[0] = {0, 0};  // the copy does not follow
  win.KeyDown('V', KeyModifiers::Ctrl);
  ASSERT_EQ(Objects().size(), 4u);
  // Paste adds the copy at the end without moving the current index.
  EXPECT_EQ(win.Edit().CurrentIndex(), 2);
  EXPECT_EQ(Objects()[3]->PolyPoints, (std::vector<PolyPoint>{{60, 10}, {90, 10}, {75, 40}}));
  // The pasted object is a new reference, not the copied one.
  EXPECT_NE(Objects()[3], Objects()[1]);

  // Through leaving edit mode and New the clipboard stays.
  win.RunCommand("EditMode");
  // The clipboard persists, but paste is unavailable outside edit mode.
  EXPECT_FALSE(win.Bar().Enabled("PasteShape"));
  dialogs.answers.push_back(MessageAnswer::No);  // do not save first
  win.RunCommand("New");
  win.Document().DrawingObjects = {MakeRectangle(1, 1, 5, 5)};
  win.RunCommand("EditMode");
  // After New and a fresh edit session, the old clipboard can still be pasted.
  EXPECT_TRUE(win.Bar().Enabled("PasteShape"));
  win.RunCommand("PasteShape");
  ASSERT_EQ(Objects().size(), 2u);
  // The pasted object is the polygon copied before New.
  EXPECT_TRUE(Objects()[1]->IsPolygon());
}

TEST_F(EditModeTest, CopyBeforeAnyEditingDoesNothing) {
  // Set directly, without entering edit mode.
  win.Document().DrawingObjects = {MakeRectangle(1, 1, 5, 5)};
  EXPECT_TRUE(win.Bar().Enabled("CopyShape"));
  win.RunCommand("CopyShape");
  // No clipboard object exists until one is copied in edit mode.
  EXPECT_EQ(win.Edit().ClipboardObject(), nullptr);
  EXPECT_FALSE(win.Bar().Enabled("PasteShape"));
}

TEST_F(EditModeTest, NumericalEditingTakesTheDrawingToolsAwayUntilEditingEnds) {
  AddObjects();
  win.RunCommand("EditMode");
  win.RunCommand("ModeSwap");
  EXPECT_EQ(win.Bar().Caption("ModeSwap"), "Graphical");
  // The view records that the numerical editor is shown.
  EXPECT_TRUE(view.numericalEditorShown);
  for (const char* band : {"Drawing Tools", "Combination Methods", "CoOrdinates"}) {
    EXPECT_FALSE(win.Bar().FindBand(band)->Visible) << band;
  }
  for (const char* key : {"AND", "Ellipse", "mnuDraw", "TwoClick", "Grid", "PreviewClipped",
                          "CopyBitmap"}) {
    EXPECT_FALSE(win.Bar().Enabled(key)) << key;
  }
  // Leaving edit mode from numerical editing brings everything back.
  win.RunCommand("EditMode");
  // Leaving edit mode closes the numerical editor as well.
  EXPECT_FALSE(view.numericalEditorShown);
  EXPECT_EQ(win.Bar().Caption("ModeSwap"), "Numerical");
  for (const char* key : {"AND", "Ellipse", "mnuDraw", "TwoClick", "Grid", "PreviewClipped",
                          "CopyBitmap"}) {
    EXPECT_TRUE(win.Bar().Enabled(key)) << key;
  }
  EXPECT_TRUE(win.Bar().FindBand("CoOrdinates")->Visible);
}

TEST_F(EditModeTest, AFileDropsOnlyOnADrawingAtRest) {
  const std::string shape = std::string(MORVANE_TEST_DATA) + "/shapefiles/shape.dat";
  AddObjects();
  win.RunCommand("EditMode");
  // Drops are refused while editing.
  EXPECT_FALSE(win.AcceptsDrop());
  win.DropFile(shape);
  EXPECT_EQ(Objects().size(), 3u);
  win.RunCommand("EditMode");
  // Entering cleared Saved, as the entering test shows, so it is set again to leave the drawing at
  // rest.
  win.Document().Saved = true;
  EXPECT_TRUE(win.AcceptsDrop());
  win.DropFile(shape);
  // The dropped file is loaded in place of the three objects, with undo and redo history cleared.
  EXPECT_NE(Objects().size(), 3u);
  EXPECT_EQ(win.Document().CurrentFile, shape);
  EXPECT_FALSE(win.Bar().Enabled("Undo"));
  EXPECT_FALSE(win.Bar().Enabled("Redo"));
  EXPECT_TRUE(win.Document().RedoObjects.empty());
  EXPECT_EQ(win.Recent().Entries().front(), shape);
}

}  // namespace
}  // namespace morvane
