#include "document/document_commands.h"

#include <string>

namespace morvane {

bool ConfirmSaveFirst(ShapeDocument& document, DocumentHost& host, UserDialogs& dialogs,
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
      return host.SaveShape() || document.DrawingObjects.empty();
    default:
      return false;
  }
}

bool NewShape(ShapeDocument& document, DocumentHost& host, UserDialogs& dialogs,
              SaveFirstPrompt prompt) {
  if (prompt == SaveFirstPrompt::Ask &&
      !ConfirmSaveFirst(document, host, dialogs, "starting a new form")) {
    return false;
  }
  host.SetCaption(kUntitledCaption);
  document.DrawingObjects.clear();
  host.ClearBackground();
  host.Redraw();
  document.Saved = true;
  document.BelongsToCurrentFile = false;
  host.SetToolEnabled("Undo", false);
  document.RedoObjects.clear();
  host.SetToolEnabled("Redo", false);
  return true;
}

namespace {

// Moves the last object of one list to the end of the other. Undo and Redo
// both mark the shape as changed: it no longer matches its file.
void MoveLastObject(DrawingObjectList& from, DrawingObjectList& to, ShapeDocument& document,
                    DocumentHost& host, std::string_view emptiedTool,
                    std::string_view filledTool) {
  if (from.empty()) return;
  to.push_back(std::move(from.back()));
  from.pop_back();
  document.Saved = false;
  host.Redraw();
  if (from.empty()) host.SetToolEnabled(emptiedTool, false);
  host.SetToolEnabled(filledTool, true);
}

}  // namespace

void UndoLast(ShapeDocument& document, DocumentHost& host) {
  MoveLastObject(document.DrawingObjects, document.RedoObjects, document, host, "Undo", "Redo");
}

void RedoLast(ShapeDocument& document, DocumentHost& host) {
  MoveLastObject(document.RedoObjects, document.DrawingObjects, document, host, "Redo", "Undo");
}

}  // namespace morvane
