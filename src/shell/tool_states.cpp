#include "shell/tool_states.h"

#include <iterator>

#include "shell/choices.h"
#include "shell/commands/command_table.h"

namespace morvane {
namespace {

// Undo and Redo hold no state elsewhere: what they were before the change
// is what they show after it.
constexpr CommandId kUndoRedo[] = {CommandId::Undo, CommandId::Redo};

}  // namespace

Status ToolStates::ChangeLayout(const std::function<Status()>& change) {
  bool enabled[std::size(kUndoRedo)];
  for (size_t index = 0; index < std::size(kUndoRedo); ++index) {
    enabled[index] = bar_.Enabled(KeyOf(kUndoRedo[index]));
  }
  Status changed = change();
  recentTools_.Show();
  ShowChoices(bar_, settings_);
  bar_.SetChecked(KeyOf(CommandId::EditMode), edit_.Active());
  bar_.SetChecked(KeyOf(CommandId::PreviewClipped), settings_.Display.PreviewClipped);
  for (size_t index = 0; index < std::size(kUndoRedo); ++index) {
    bar_.SetEnabled(KeyOf(kUndoRedo[index]), enabled[index]);
  }
  return changed;
}

}  // namespace morvane
