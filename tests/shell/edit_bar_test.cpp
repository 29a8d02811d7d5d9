// The Edit Bar as the window drives it: stepping through the objects,
// deleting, the shape clipboard, switching to numerical editing, and the
// keys and drops around them.
#include <gtest/gtest.h>

#include <string>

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

constexpr int kDeleteKey = 46;

// Builds a real MainWin over recording and fake ports, so each test drives the window only through
// commands, keys and drops and reads back the bar, the edit state and the view.
class EditBarTest : public ::testing::Test {
 protected:
  testing::RecordingMainWinView view;
  testing::FakeUserDialogs dialogs;
  testing::FakeEventPump events;
  MemorySettingsStore store;
  // Declared after the ports it takes, so they are constructed before it and destroyed after it.
  MainWin win{view, dialogs, events};

  void SetUp() override {
    // The window is sized and then loaded over an empty store before any test touches it.
    win.ResizeDrawingArea(200, 100);
    win.Load(store, {});
  }
  // Replaces the document's objects with an ellipse, a polygon and a rectangle, then enters edit
  // mode, which starts at object 1.
  void EditThreeObjects() {
    win.Document().DrawingObjects = {
        MakeBox(ObjectType::Ellipse, 10, 10, 50, 40, CombineMethod::Xor),
        MakePolygon({{60, 10}, {90, 10}, {75, 40}}),
        MakeRectangle(5, 50, 30, 70, CombineMethod::And)};
    win.RunCommand("EditMode");
  }
  // Indices into this list count from 0, while CurrentIndex and the object number box count from
  // 1.
  const DrawingObjectList& Objects() { return win.Document().DrawingObjects; }
};

TEST_F(EditBarTest, NavigationStaysWithinTheObjects) {
  EditThreeObjects();
  // The steps include Previous at the first object and Next at the last, so the index is seen to
  // stop at 1 and 3 instead of wrapping.
  const struct {
    const char* command;
    int16_t index;
  } steps[] = {{"Previous", 1}, {"Next", 2}, {"Next", 3}, {"Next", 3},
               {"First", 1},    {"Last", 3}, {"Previous", 2}};
  for (const auto& step : steps) {
    win.RunCommand(step.command);
    EXPECT_EQ(win.Edit().CurrentIndex(), step.index) << step.command;
    // The object number box shows the same index as text.
    EXPECT_EQ(win.Bar().FindTool("CurrentRecordBox")->Text, std::to_string(step.index));
    EXPECT_EQ(win.Edit().CurrentObject(), Objects()[static_cast<size_t>(step.index - 1)]);
  }
  // The last step leaves index 2, the polygon, so its type tool is checked.
  EXPECT_TRUE(win.Bar().Checked("Polygon"));
}

TEST_F(EditBarTest, DeletingKeepsThePositionAndTheLastOneEndsEditMode) {
  EditThreeObjects();
  // Kept to show that a deletion shifts the later objects down rather than replacing them.
  const DrawingObjectRef third = Objects()[2];
  win.RunCommand("Next");
  win.RunCommand("DeleteB");  // the second: the former third takes its place
  EXPECT_EQ(Objects().size(), 2u);
  EXPECT_EQ(win.Edit().CurrentIndex(), 2);
  EXPECT_EQ(win.Edit().CurrentObject(), third);
  win.KeyDown(kDeleteKey, KeyModifiers::None);  // the last: the new last is shown
  // Deleting the current last object moves back one, from 2 of 2 to 1 of 1.
  EXPECT_EQ(win.Edit().CurrentIndex(), 1);
  // Deleting the only object empties the list, which ends edit mode, hides the Edit Bar and brings
  // back the drawing tools.
  win.RunCommand("DeleteB");
  EXPECT_TRUE(Objects().empty());
  EXPECT_FALSE(win.Edit().Active());
  EXPECT_FALSE(win.Bar().Checked("EditMode"));
  EXPECT_FALSE(win.Bar().FindBand("Edit Bar")->Visible);
  EXPECT_FALSE(win.Bar().Enabled("Undo"));  // nothing left to undo
  EXPECT_TRUE(win.Bar().Enabled("Rectangle"));
}

TEST_F(EditBarTest, TheDeleteKeyLeavesTypedTextAlone) {
  EditThreeObjects();
  // With a text field focused, the keys belong to the field, so neither key press below removes an
  // object.
  win.SetTextFieldFocused(true);
  win.KeyDown(kDeleteKey, KeyModifiers::None);
  win.KeyDown(8, KeyModifiers::None);
  EXPECT_EQ(Objects().size(), 3u);
  win.SetTextFieldFocused(false);
  win.RunCommand("ModeSwap");  // numerical editing: the keys edit the boxes
  win.KeyDown(kDeleteKey, KeyModifiers::None);
  EXPECT_EQ(Objects().size(), 3u);
}

TEST_F(EditBarTest, TheClipboardHoldsAnIndependentCopyForAsLongAsTheProgramRuns) {
  EditThreeObjects();
  win.RunCommand("Next");
  // Copies the polygon, the current object at index 2, which enables paste.
  win.KeyDown('C', KeyModifiers::Ctrl);
  EXPECT_TRUE(win.Bar().Enabled("PasteShape"));
  Objects()[1]->PolyPoints[0] = {0, 0};  // the copy does not follow
  // Paste appends the copy at the end, as object 4, while the current index stays at 2.
  win.KeyDown('V', KeyModifiers::Ctrl);
  ASSERT_EQ(Objects().size(), 4u);
  EXPECT_EQ(win.Edit().CurrentIndex(), 2);
  EXPECT_EQ(Objects()[3]->PolyPoints, (std::vector<PolyPoint>{{60, 10}, {90, 10}, {75, 40}}));
  // Distinct references show the pasted shape is its own object, not the copied one.
  EXPECT_NE(Objects()[3], Objects()[1]);

  // Through leaving edit mode and New the clipboard stays.
  win.RunCommand("EditMode");
  // Outside edit mode paste is disabled, although the clipboard still holds the polygon.
  EXPECT_FALSE(win.Bar().Enabled("PasteShape"));
  dialogs.answers.push_back(MessageAnswer::No);  // do not save first
  win.RunCommand("New");
  win.Document().DrawingObjects = {MakeRectangle(1, 1, 5, 5)};
  win.RunCommand("EditMode");
  EXPECT_TRUE(win.Bar().Enabled("PasteShape"));
  win.RunCommand("PasteShape");
  ASSERT_EQ(Objects().size(), 2u);
  EXPECT_TRUE(Objects()[1]->IsPolygon());
}

TEST_F(EditBarTest, CopyBeforeAnyEditingDoesNothing) {
  win.Document().DrawingObjects = {MakeRectangle(1, 1, 5, 5)};
  // CopyShape is enabled outside edit mode, but with nothing ever edited it copies nothing.
  EXPECT_TRUE(win.Bar().Enabled("CopyShape"));
  win.RunCommand("CopyShape");
  EXPECT_EQ(win.Edit().ClipboardObject(), nullptr);
  EXPECT_FALSE(win.Bar().Enabled("PasteShape"));
}

TEST_F(EditBarTest, NumericalEditingTakesTheDrawingToolsAwayUntilEditingEnds) {
  EditThreeObjects();
  win.RunCommand("ModeSwap");
  // The caption names the mode a second ModeSwap would switch to, so in numerical editing it reads
  // Graphical.
  EXPECT_EQ(win.Bar().Caption("ModeSwap"), "Graphical");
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
  EXPECT_FALSE(view.numericalEditorShown);
  EXPECT_EQ(win.Bar().Caption("ModeSwap"), "Numerical");
  for (const char* key : {"AND", "Ellipse", "mnuDraw", "TwoClick", "Grid", "PreviewClipped",
                          "CopyBitmap"}) {
    EXPECT_TRUE(win.Bar().Enabled(key)) << key;
  }
  EXPECT_TRUE(win.Bar().FindBand("CoOrdinates")->Visible);
}

TEST_F(EditBarTest, AFileDropsOnlyOnADrawingAtRest) {
  const std::string shape = std::string(MORVANE_TEST_DATA) + "/shapefiles/shape.dat";
  EditThreeObjects();
  // In edit mode the window refuses drops, and a drop made anyway leaves the three objects.
  EXPECT_FALSE(win.AcceptsDrop());
  win.DropFile(shape);
  EXPECT_EQ(Objects().size(), 3u);
  win.RunCommand("EditMode");
  // Entering edit mode cleared Saved; setting it again leaves a drawing at rest, which is when
  // drops are accepted.
  win.Document().Saved = true;
  EXPECT_TRUE(win.AcceptsDrop());
  win.DropFile(shape);
  // The dropped file replaces the document, becomes its current file and heads the recent list,
  // with undo and redo emptied.
  EXPECT_NE(Objects().size(), 3u);
  EXPECT_EQ(win.Document().CurrentFile, shape);
  EXPECT_FALSE(win.Bar().Enabled("Undo"));
  EXPECT_FALSE(win.Bar().Enabled("Redo"));
  EXPECT_TRUE(win.Document().RedoObjects.empty());
  EXPECT_EQ(win.Recent().Entries().front(), shape);
}

}  // namespace
}  // namespace morvane
