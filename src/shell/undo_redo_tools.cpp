/*
 * Maps each document change to the enabled states of the Undo and Redo tools on the command bar.
 * Where the answer depends on the document, it reads the drawing and redo lists.
 */
#include "shell/undo_redo_tools.h"

#include "shell/commands/command_table.h"

namespace morvane {

void UndoRedoTools::DocumentChanged(DocumentChange change) {
  const std::string_view undo = KeyOf(CommandId::Undo);
  const std::string_view redo = KeyOf(CommandId::Redo);
  switch (change) {
    case DocumentChange::Edited:
    case DocumentChange::Unsaved:
    case DocumentChange::Saved:
      break;
    case DocumentChange::Appended:
      bar_.SetEnabled(undo, true);
      break;
    case DocumentChange::Undone:
      // Undo stays enabled until an undo leaves no drawing objects, and any undo makes Redo
      // available.
      if (document_.DrawingObjects.empty()) bar_.SetEnabled(undo, false);
      bar_.SetEnabled(redo, true);
      break;
    case DocumentChange::Redone:
      if (document_.RedoObjects.empty()) bar_.SetEnabled(redo, false);
      bar_.SetEnabled(undo, true);
      break;
    case DocumentChange::Replaced:
    case DocumentChange::Opened:
      // Replacing or opening the document disables both tools, whatever the lists hold.
      bar_.SetEnabled(undo, false);
      bar_.SetEnabled(redo, false);
      break;
    case DocumentChange::Restored:
      // Restored recomputes only Undo; Redo keeps whatever state it had.
      bar_.SetEnabled(undo, !document_.DrawingObjects.empty());
      break;
  }
}

}  // namespace morvane
