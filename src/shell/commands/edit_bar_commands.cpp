// The Edit Bar's commands: stepping through the objects, dropping pending
// changes, deleting the current object, the shape clipboard and the switch
// between graphical and numerical editing. Each first cancels an adjustment
// the mouse has armed, as Escape would.
#include <algorithm>

#include "shell/commands/command_handlers.h"
#include "shell/commands/command_table.h"
#include "shell/edit_mode.h"
#include "shell/main_win.h"

namespace morvane::commands {

void GoToObject(MainWin& win, CommandId id) {
  const auto count = static_cast<int16_t>(win.Document().DrawingObjects.size());
  const int16_t current = win.Edit().CurrentIndex();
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
  win.Mode().GoTo(index);
}

// Shows the object's stored values again: pending ones are dropped.
void ResetObject(MainWin& win, CommandId) {
  win.Editor().CancelAdjustment();
  win.Mode().ShowCurrentObject();
}

// No question and no undo; deleting the last object ends edit mode.
void DeleteObject(MainWin& win, CommandId) {
  win.Editor().CancelAdjustment();
  win.Edit().DeleteCurrentObject(win.Document());
  if (win.Document().DrawingObjects.empty()) {
    win.Mode().End();
    return;
  }
  win.Mode().ShowEditedObject();
}

void CopyShape(MainWin& win, CommandId) {
  win.Editor().CancelAdjustment();
  if (win.Edit().CopyCurrentObject(win.Document())) {
    win.Bar().SetEnabled(KeyOf(CommandId::PasteShape), true);
  }
}

// The copy joins the end of the shape; the current object stays current.
void PasteShape(MainWin& win, CommandId) {
  win.Editor().CancelAdjustment();
  if (win.Edit().ClipboardObject() == nullptr) return;
  if (const Status pasted = win.Edit().PasteAtEnd(win.Document()); !pasted) {
    win.ShowWarning(pasted.message());
    return;
  }
  win.Document().Changes.Notify(DocumentChange::Edited);
}

void SwapEditingMode(MainWin& win, CommandId) { win.Mode().SwapEditing(); }

}  // namespace morvane::commands
