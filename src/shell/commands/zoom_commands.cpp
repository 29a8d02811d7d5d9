// The zoom band's commands.
#include "shell/commands/command_handlers.h"
#include "shell/commands/command_table.h"
#include "shell/main_win.h"

namespace morvane::commands {
namespace {

void Toggle(CommandBar& bar, CommandId id) {
  bar.SetChecked(KeyOf(id), !bar.Checked(KeyOf(id)));
}

}  // namespace

void ToggleZoomWindow(const LegacyCommandContext& context, CommandId id) {
  MainWin& win = context.win;
  Toggle(win.Bar(), id);
  win.Zoom().ShowZoomWindowAsChecked();
}

void ToggleZoomGrid(const LegacyCommandContext& context, CommandId id) {
  Toggle(context.win.Bar(), id);
}

}  // namespace morvane::commands
