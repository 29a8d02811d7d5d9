// The table of morvane-cli's sub-commands: each row names a command, gives
// its help text, and defines its options, returning the action to run.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>
#include <span>
#include <string_view>

namespace morvane::cli {

// Runs the command with the options parsed; returns the exit code.
using CommandAction = std::function<int()>;

struct CliCommand {
  std::string_view name;
  std::string_view help;
  // Adds the command's arguments to its sub-application.
  std::function<CommandAction(CLI::App& command)> define;
};

std::span<const CliCommand> Commands();

// The commands, one function each.
CommandAction DefineDump(CLI::App& command);
CommandAction DefineConvert(CLI::App& command);
CommandAction DefineRects(CLI::App& command);
CommandAction DefineRender(CLI::App& command);
CommandAction DefinePlay(CLI::App& command);
CommandAction DefineModify(CLI::App& command);
CommandAction DefineTrace(CLI::App& command);

// One readable line on err; returns the failing exit code.
int ReportError(std::string_view message, std::ostream& err = std::cerr);

}  // namespace morvane::cli
