// The Toolbars menu's commands.
#include "shell/commands/command_handlers.h"
#include "shell/customise_layout.h"
#include "shell/main_win.h"
#include "shell/tool_states.h"

namespace morvane::commands {

// The dialog works on a copy: only OK puts it on the bar, and Cancel leaves
// the bar as it was.
void Customise(MainWin& win, CommandId) {
  CustomiseLayout layout(win.Bar());
  win.View().ShowCustomise(layout);
  if (!layout.OkPressed()) return;
  const Status applied = ChangeLayoutKeepingToolStates(win, [&] { return layout.Apply(); });
  if (!applied) win.ShowWarning(applied.message());
}

}  // namespace morvane::commands
