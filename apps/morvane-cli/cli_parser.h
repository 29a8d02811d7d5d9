// morvane-cli's command line: the parse that picks a sub-command from the
// table, kept apart from running it.
#pragma once

#include <iosfwd>
#include <memory>

#include "cli_command.h"

namespace morvane::cli {

// What a command line asks for: the chosen command's action, or no action
// and the exit code of a parse that has already said all there is to say
// (the usage on out, or one line naming the fault on err).
struct CliRequest {
  CommandAction action;
  int exitCode = 1;
  // The parsed command line: the action reads its options' counts.
  std::unique_ptr<CLI::App> app;
};

CliRequest ParseCliArguments(int argc, const char* const* argv, std::ostream& out,
                             std::ostream& err);

}  // namespace morvane::cli
