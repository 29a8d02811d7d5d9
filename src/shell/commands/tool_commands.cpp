// The handlers shared by many rows: tools that run through their own
// fields, and commands still to come.
#include "document/document_commands.h"
#include "shell/commands/command_handlers.h"
#include "shell/commands/command_table.h"
#include "shell/main_win.h"

namespace morvane::commands {

void RunsThroughItsTool(MainWin&, CommandId) {}

void NotAvailableYet(MainWin& win, CommandId id) {
  win.Dialogs().ShowMessage({PlainCaption(RowOf(id).tool.caption) + " is not available yet.",
                             std::string(kProgramTitle), MessageIcon::Information,
                             MessageButtons::Ok, 1});
}

}  // namespace morvane::commands
