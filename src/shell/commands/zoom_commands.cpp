// The zoom band's commands.
#include "shell/commands/command_handlers.h"
#include "shell/commands/command_table.h"

namespace morvane::commands {
namespace {

// Reads the tool's checked state back from the bar and sets its opposite.
void Toggle(CommandBar& bar, CommandId id) {
  bar.SetChecked(KeyOf(id), !bar.Checked(KeyOf(id)));
}

}  // namespace

// The zoom is told after the flip, so it sees the new check.
void ToggleZoomWindow(const LayoutCommandContext& context, CommandId id) {
  Toggle(context.layout.Bar(), id);
  context.zoom.ShowZoomWindowAsChecked();
}

// Only the check changes here.
void ToggleZoomGrid(const LayoutCommandContext& context, CommandId id) {
  Toggle(context.layout.Bar(), id);
}

}  // namespace morvane::commands
