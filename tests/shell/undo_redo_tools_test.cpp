#include "shell/undo_redo_tools.h"

#include <gtest/gtest.h>

#include "shell/built_in_layout.h"
#include "support/drawing_objects.h"

namespace morvane {
namespace {

// Each tool is enabled while there is something to undo or to redo; a
// change that cannot alter one leaves it as it was.
TEST(UndoRedoToolsTest, EachChangeSetsTheToolsItCanAffect) {
  struct Case {
    DocumentChange change;
    size_t drawn, toRedo;  // what the document holds after the change
    bool undoBefore, redoBefore;
    bool undoAfter, redoAfter;
  };
  const Case cases[] = {
      {DocumentChange::Appended, 1, 1, false, true, true, true},
      {DocumentChange::Edited, 1, 0, false, false, false, false},
      {DocumentChange::Edited, 1, 1, true, true, true, true},
      {DocumentChange::Undone, 1, 1, true, false, true, true},
      {DocumentChange::Undone, 0, 1, true, false, false, true},
      {DocumentChange::Redone, 1, 1, false, true, true, true},
      {DocumentChange::Redone, 1, 0, false, true, true, false},
      {DocumentChange::Replaced, 0, 0, true, true, false, false},
      {DocumentChange::Opened, 2, 0, true, true, false, false},
      {DocumentChange::Restored, 2, 0, false, true, true, true},
      {DocumentChange::Restored, 0, 0, true, false, false, false},
      {DocumentChange::Unsaved, 1, 1, true, false, true, false},
      {DocumentChange::Saved, 1, 1, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.change));
    SCOPED_TRACE(c.drawn);
    ShapeDocument document;
    document.DrawingObjects.assign(c.drawn, testing::MakeRectangle(0, 0, 1, 1));
    document.RedoObjects.assign(c.toRedo, testing::MakeRectangle(0, 0, 2, 2));
    CommandBar bar = MakeBuiltInCommandBar();
    bar.SetEnabled("Undo", c.undoBefore);
    bar.SetEnabled("Redo", c.redoBefore);
    UndoRedoTools tools(document, bar);
    tools.DocumentChanged(c.change);
    EXPECT_EQ(bar.Enabled("Undo"), c.undoAfter);
    EXPECT_EQ(bar.Enabled("Redo"), c.redoAfter);
  }
}

}  // namespace
}  // namespace morvane
