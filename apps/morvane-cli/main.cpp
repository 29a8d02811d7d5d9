// morvane-cli: the editor's core from the command line, for build scripts
// and checks.
#include <iostream>
#include <string>

#include "cli_command.h"
#include "shell/command_line.h"
#include "support/program_errors.h"

namespace morvane::cli {

std::span<const CliCommand> Commands() {
  static const CliCommand commands[] = {
      {"dump", "Print a shape file's objects as region definition lines", DefineDump},
      {"convert", "Read a shape file and write it as another kind, as Save would", DefineConvert},
      {"rects", "Print the composed region as y-x banded rectangles", DefineRects},
      {"render", "Paint the shape as the editor does and save it as PNG or BMP", DefineRender},
      {"play", "Play a script of user actions against the editor without a window", DefinePlay},
      {"modify", "Write a shape into an existing Visual Basic form, as Modify would", DefineModify},
      {"trace", "Trace a picture into polygons or rectangles and write the shape file",
       DefineTrace},
  };
  return commands;
}

int ReportError(std::string_view message) {
  std::cerr << "morvane-cli: " << message << "\n";
  return 1;
}

}  // namespace morvane::cli

namespace {

int RunCli(int argc, char** argv) {
  using namespace morvane::cli;
  CLI::App app{"morvane-cli: Morvane's shape files from the command line"};
  // At most one command; that there is one is checked after the parse, so
  // that a mistyped command is named rather than reported missing.
  app.require_subcommand(0, 1);
  // Answered without a sub-command.
  app.add_flag_callback(
      "--version",
      [] {
        std::cout << morvane::VersionLine("morvane-cli");
        throw CLI::Success();
      },
      "Show the version and exit");
  CommandAction chosen;
  for (const CliCommand& command : Commands()) {
    CLI::App* sub = app.add_subcommand(std::string(command.name), std::string(command.help));
    CommandAction action = command.define(*sub);
    sub->callback([&chosen, action] { chosen = action; });
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) return app.exit(error);
    return ReportError(error.what());
  }
  if (!chosen) return ReportError("A subcommand is required");
  return chosen();
}

}  // namespace

int main(int argc, char** argv) {
  return morvane::RunReportingFailures("morvane-cli", [&] { return RunCli(argc, argv); });
}
