/*
 * Reapplies the program's own state to the command bar: the recent-file tools through the host,
 * the choice checks, and then the edit-mode and clipped-preview checks taken from the live edit
 * and display state.
 */
#include "shell/program_tool_states.h"

#include "shell/choices.h"
#include "shell/commands/command_table.h"
#include "shell/main_win.h"

namespace morvane {

void ShowProgramToolStates(MainWin& win) {
  win.Host().ShowRecentFileTools();
  ShowChoices(win);
  win.Bar().SetChecked(KeyOf(CommandId::EditMode), win.Edit().Active());
  win.Bar().SetChecked(KeyOf(CommandId::PreviewClipped), win.Display().PreviewClipped);
}

}  // namespace morvane
