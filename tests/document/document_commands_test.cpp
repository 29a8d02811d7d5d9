/*
 * Tests the undo, redo, new-shape and clear commands on a shape document. Each test sets the
 * document's object lists, saved flag and file fields directly, runs a command, then checks those
 * fields, the changes the log recorded, the caption, the save requests and the questions put to
 * the fake dialogs. Undo and redo move one object between the drawn list and the redo list.
 * NewShape may ask to save first and returns whether it emptied the document, while
 * ClearToNewShape takes no dialogs at all.
 */
#include "document/document_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/document_change_log.h"
#include "support/drawing_objects.h"
#include "support/fake_shape_file_ports.h"
#include "support/fake_user_dialogs.h"

namespace morvane {
namespace {

using Changes = std::vector<DocumentChange>;
using testing::FakeDocumentPorts;
using testing::FakeUserDialogs;
using testing::MakeRectangle;

class DocumentCommandsTest : public ::testing::Test {
 protected:
  ShapeDocument document;
  // Declared after the document because the log subscribes to it when constructed; members are
  // built in declaration order, so moving this above the document would hand the log an unbuilt
  // document.
  testing::DocumentChangeLog log{document};
  FakeDocumentPorts ports;
  FakeUserDialogs dialogs;
};

TEST_F(DocumentCommandsTest, UndoOnAnEmptyDocumentDoesNothing) {
  // With nothing drawn and nothing to redo, both commands must announce no change and leave the
  // document saved, which it is by default.
  UndoLast(document);
  RedoLast(document);
  EXPECT_TRUE(log.changes.empty());
  EXPECT_TRUE(document.Saved);
}

TEST_F(DocumentCommandsTest, UndoAndRedoMoveTheSameObjectAndMarkTheShapeChanged) {
  DrawingObjectRef only = MakeRectangle(1, 2, 3, 4);
  document.DrawingObjects = {only};

  // Undo moves the last drawn object itself, the same reference, onto the redo list and marks the
  // shape unsaved.
  UndoLast(document);
  EXPECT_TRUE(document.DrawingObjects.empty());
  ASSERT_EQ(document.RedoObjects.size(), 1u);
  EXPECT_EQ(document.RedoObjects[0], only);
  EXPECT_FALSE(document.Saved);
  EXPECT_EQ(log.changes, Changes{DocumentChange::Undone});

  // Set back to saved so the check below shows that redo, not the earlier undo, clears the flag.
  document.Saved = true;
  RedoLast(document);
  ASSERT_EQ(document.DrawingObjects.size(), 1u);
  EXPECT_EQ(document.DrawingObjects[0], only);
  EXPECT_TRUE(document.RedoObjects.empty());
  EXPECT_FALSE(document.Saved);
  EXPECT_EQ(log.changes, (Changes{DocumentChange::Undone, DocumentChange::Redone}));
}

TEST_F(DocumentCommandsTest, RedoAfterDrawingAppendsTheUndoneObjectLast) {
  DrawingObjectRef first = MakeRectangle(0, 0, 1, 1);
  DrawingObjectRef second = MakeRectangle(0, 0, 2, 2);
  document.DrawingObjects = {first, second};
  // Undo takes second; a new object drawn afterwards does not empty the redo list, so redo appends
  // second after it, giving first, drawn, second.
  UndoLast(document);
  DrawingObjectRef drawn = MakeRectangle(0, 0, 3, 3);
  document.DrawingObjects.push_back(drawn);
  RedoLast(document);
  EXPECT_EQ(document.DrawingObjects, (DrawingObjectList{first, drawn, second}));
}

// Listeners hear of a change once the document is whole, so a repaint or a
// recovery copy sees the final shape and whether it is saved.
TEST_F(DocumentCommandsTest, ListenersHearOfAChangeOnceEveryFieldIsSet) {
  document.DrawingObjects = {MakeRectangle(0, 0, 1, 1)};
  document.RedoObjects = {MakeRectangle(0, 0, 2, 2)};
  document.Saved = false;
  std::vector<std::string> seen;
  document.Changes.Subscribe([&](DocumentChange) {
    // Reads the document at the moment of notification: undo turns one redo entry into two, redo
    // moves one back, and clearing empties both lists and marks the shape saved before anyone
    // hears of it.
    seen.push_back(std::to_string(document.DrawingObjects.size()) + " drawn, " +
                   std::to_string(document.RedoObjects.size()) + " to redo" +
                   (document.Saved ? ", saved" : ""));
  });
  UndoLast(document);
  RedoLast(document);
  ClearToNewShape(document, ports);
  EXPECT_EQ(seen, (std::vector<std::string>{"0 drawn, 2 to redo", "1 drawn, 1 to redo",
                                            "0 drawn, 0 to redo, saved"}));
}

TEST_F(DocumentCommandsTest, NewOnASavedShapeAsksNothingAndKeepsTheFile) {
  document.DrawingObjects = {MakeRectangle(0, 0, 1, 1)};
  document.RedoObjects = {MakeRectangle(0, 0, 2, 2)};
  document.CurrentFile = "/shapes/a.dat";
  document.FileKind = FileKind::DataFile;

  // One fake serves both port arguments; the document is saved by default, so no question is
  // asked, the caption resets and the file name and kind stay.
  EXPECT_TRUE(NewShape(document, ports, ports, dialogs));
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(document.DrawingObjects.empty());
  EXPECT_TRUE(document.RedoObjects.empty());
  EXPECT_EQ(ports.caption, "Untitled - Morvane");
  EXPECT_EQ(log.changes, Changes{DocumentChange::Replaced});
  EXPECT_EQ(document.CurrentFile, "/shapes/a.dat");
  EXPECT_EQ(document.FileKind, FileKind::DataFile);
}

TEST_F(DocumentCommandsTest, NewAsksToSaveFirstAndFollowsTheAnswer) {
  struct Case {
    MessageAnswer answer;
    bool saveSucceeds;
    bool emptied;
    int saves;
  };
  const Case cases[] = {
      {MessageAnswer::Cancel, true, false, 0},
      {MessageAnswer::No, true, true, 0},
      {MessageAnswer::Yes, true, true, 1},
      // A save that did not complete must not lose the shape.
      {MessageAnswer::Yes, false, false, 1},
  };
  for (const Case& c : cases) {
    ShapeDocument changed;
    changed.DrawingObjects = {MakeRectangle(0, 0, 1, 1)};
    changed.RedoObjects = {MakeRectangle(0, 0, 2, 2)};
    changed.Saved = false;
    FakeDocumentPorts casePorts;
    casePorts.caption = "a.frm - Morvane";
    // The fake's save reports this case's result: with Yes and a failed save, NewShape returns
    // false and the lists and caption stay as they were.
    casePorts.onSave = [&] { return c.saveSucceeds; };
    FakeUserDialogs caseDialogs;
    caseDialogs.answers = {c.answer};

    EXPECT_EQ(NewShape(changed, casePorts, casePorts, caseDialogs), c.emptied);
    ASSERT_EQ(caseDialogs.messages.size(), 1u);
    const MessageRequest& question = caseDialogs.messages[0];
    EXPECT_EQ(question.text,
              "You have modified the current shape since you last saved it.  Do you want to "
              "save before starting a new form?");
    EXPECT_EQ(question.title, "Morvane");
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(question.defaultButton, 3);
    // A save is requested only when the answer is Yes, whether it then succeeds or not.
    EXPECT_EQ(casePorts.saveRequests, c.saves);
    EXPECT_EQ(changed.DrawingObjects.empty(), c.emptied);
    EXPECT_EQ(changed.RedoObjects.empty(), c.emptied);
    EXPECT_EQ(casePorts.caption, c.emptied ? "Untitled - Morvane" : "a.frm - Morvane");
  }
}

TEST_F(DocumentCommandsTest, NewGoesOnWhenAnUnsavedShapeHasNothingToLose) {
  // Unsaved but holding no objects: even with Yes queued and every save failing, NewShape goes on
  // and leaves the document saved.
  document.Saved = false;
  ports.onSave = [] { return false; };
  dialogs.answers = {MessageAnswer::Yes};
  EXPECT_TRUE(NewShape(document, ports, ports, dialogs));
  EXPECT_TRUE(document.Saved);
}

TEST_F(DocumentCommandsTest, ClearingToANewShapeNeverAsks) {
  document.DrawingObjects = {MakeRectangle(0, 0, 1, 1)};
  document.Saved = false;
  // ClearToNewShape is given no dialogs, and the fake confirms none were shown.
  ClearToNewShape(document, ports);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(document.DrawingObjects.empty());
}

}  // namespace
}  // namespace morvane
