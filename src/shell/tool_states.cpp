#include "shell/tool_states.h"

#include <iterator>

#include "shell/choices.h"
#include "shell/commands/command_table.h"
#include "shell/main_win.h"

namespace morvane {
namespace {

// Undo and Redo hold no state elsewhere: what they were before the change
// is what they show after it.
constexpr CommandId kUndoRedo[] = {CommandId::Undo, CommandId::Redo};

}  // namespace

Status ChangeLayoutKeepingToolStates(MainWin& win, const std::function<Status()>& change) {
  bool enabled[std::size(kUndoRedo)];
  for (size_t index = 0; index < std::size(kUndoRedo); ++index) {
    enabled[index] = win.Bar().Enabled(KeyOf(kUndoRedo[index]));
  }
  Status changed = change();
  win.Host().ShowRecentFileTools();
  ShowChoices(win);
  win.Bar().SetChecked(KeyOf(CommandId::EditMode), win.Edit().Active());
  win.Bar().SetChecked(KeyOf(CommandId::PreviewClipped), win.Display().PreviewClipped);
  for (size_t index = 0; index < std::size(kUndoRedo); ++index) {
    win.Bar().SetEnabled(KeyOf(kUndoRedo[index]), enabled[index]);
  }
  return changed;
}

}  // namespace morvane
