// The Edit Bar's commands: stepping through the objects, dropping pending
// changes, deleting the current object, the shape clipboard and the switch
// between graphical and numerical editing. Each first cancels an adjustment
// the mouse has armed, as Escape would.
#include <algorithm>

#include "shell/commands/command_handlers.h"
#include "shell/commands/command_table.h"
#include "shell/edit_mode.h"
#include "shell/show_warning.h"

namespace morvane::commands {

void GoToObject(const EditBarCommandContext& context, CommandId id) {
  const auto count = static_cast<int16_t>(context.document.DrawingObjects.size());
  const int16_t current = context.edit.CurrentIndex();
  int16_t index = 1;
  switch (id) {
    case CommandId::Previous:
      index = std::max<int16_t>(static_cast<int16_t>(current - 1), 1);
      break;
    case CommandId::Next:
      index = std::min<int16_t>(static_cast<int16_t>(current + 1), count);
      break;
    case CommandId::Last:
      index = count;
      break;
    default:
      break;
  }
  context.editMode.GoTo(index);
}

// Shows the object's stored values again: pending ones are dropped.
void ResetObject(const EditBarCommandContext& context, CommandId) {
  context.editor.CancelAdjustment();
  context.editMode.ShowCurrentObject();
}

// No question and no undo; deleting the last object ends edit mode.
void DeleteObject(const EditBarCommandContext& context, CommandId) {
  context.editor.CancelAdjustment();
  context.edit.DeleteCurrentObject(context.document);
  if (context.document.DrawingObjects.empty()) {
    context.editMode.End();
    return;
  }
  context.editMode.ShowEditedObject();
}

void CopyShape(const EditBarCommandContext& context, CommandId) {
  context.editor.CancelAdjustment();
  if (context.edit.CopyCurrentObject(context.document)) {
    context.bar.SetEnabled(KeyOf(CommandId::PasteShape), true);
  }
}

// The copy joins the end of the shape; the current object stays current.
void PasteShape(const EditBarCommandContext& context, CommandId) {
  context.editor.CancelAdjustment();
  if (context.edit.ClipboardObject() == nullptr) return;
  if (const Status pasted = context.edit.PasteAtEnd(context.document); !pasted) {
    ShowWarning(context.dialogs, pasted.message());
    return;
  }
  context.document.Changes.Notify(DocumentChange::Edited);
}

void SwapEditingMode(const EditBarCommandContext& context, CommandId) {
  context.editMode.SwapEditing();
}

}  // namespace morvane::commands
