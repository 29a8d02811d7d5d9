// The handler shared by the rows whose tools run nothing when clicked.
#include "shell/commands/command_handlers.h"

namespace morvane::commands {

void RunsThroughItsTool(const NoCommandContext&, CommandId) {}

}  // namespace morvane::commands
