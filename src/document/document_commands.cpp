#include "document/document_commands.h"

#include <string>

namespace morvane {

bool ConfirmSaveFirst(ShapeDocument& document, ShapeSaver& saver, UserDialogs& dialogs,
                      std::string_view before) {
  if (document.Saved) return true;
  MessageRequest question{
      "You have modified the current shape since you last saved it.  Do you want to save "
      "before " + std::string(before) + "?",
      std::string(kProgramTitle), MessageIcon::Question, MessageButtons::YesNoCancel, 3};
  switch (dialogs.ShowMessage(question)) {
    case MessageAnswer::No:
      return true;
    case MessageAnswer::Yes:
      // A save that did not complete stops the command, unless there was
      // nothing to lose.
      return saver.SaveShape() || document.DrawingObjects.empty();
    default:
      return false;
  }
}

void ClearToNewShape(ShapeDocument& document, WindowCaption& caption) {
  caption.SetCaption(kUntitledCaption);
  document.DrawingObjects.clear();
  document.Saved = true;
  document.BelongsToCurrentFile = false;
  document.RedoObjects.clear();
  document.Changes.Notify(DocumentChange::Replaced);
}

bool NewShape(ShapeDocument& document, WindowCaption& caption, ShapeSaver& saver,
              UserDialogs& dialogs) {
  if (!ConfirmSaveFirst(document, saver, dialogs, "starting a new form")) return false;
  ClearToNewShape(document, caption);
  return true;
}

namespace {

// Moves the last object of one list to the end of the other. Undo and Redo
// both mark the shape as changed: it no longer matches its file.
void MoveLastObject(DrawingObjectList& from, DrawingObjectList& to, ShapeDocument& document,
                    DocumentChange change) {
  if (from.empty()) return;
  to.push_back(std::move(from.back()));
  from.pop_back();
  document.Saved = false;
  document.Changes.Notify(change);
}

}  // namespace

void UndoLast(ShapeDocument& document) {
  MoveLastObject(document.DrawingObjects, document.RedoObjects, document, DocumentChange::Undone);
}

void RedoLast(ShapeDocument& document) {
  MoveLastObject(document.RedoObjects, document.DrawingObjects, document, DocumentChange::Redone);
}

}  // namespace morvane
