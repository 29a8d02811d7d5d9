/*
 * Builds the CLI11 application from the command table. Each row becomes a sub-command; its define
 * function adds its options and returns an action. The sub-command's callback, run by CLI11 only
 * when that sub-command was parsed, stores the action in the request. Help, --version and parse
 * faults end with an exit code and no action.
 */
#include "cli_parser.h"

#include <iostream>
#include <string>

#include "shell/command_line.h"
#include "support/program_errors.h"

namespace morvane::cli {

std::span<const CliCommand> Commands() {
  // The table is static so the span returned stays valid after the call.
  static const CliCommand commands[] = {
      {"dump", "Print a shape file's objects as region definition lines", DefineDump},
      {"convert",
       "Read a shape file and write it as another kind, as Save would, or as Qt, GTK 3, X11, "
       "SDL 2, Python or CSS code",
       DefineConvert},
      {"rects", "Print the composed region as y-x banded rectangles", DefineRects},
      {"render", "Paint the shape as the editor does and save it as PNG or BMP", DefineRender},
      {"play", "Play a script of user actions against the editor without a window", DefinePlay},
      {"modify", "Write a shape into an existing Visual Basic form, as Modify would", DefineModify},
      {"trace", "Trace a picture into polygons or rectangles and write the shape file",
       DefineTrace},
  };
  return commands;
}

int ReportError(std::string_view message, std::ostream& err) {
  WriteMessageLine(err, "morvane-cli", message);
  return 1;
}

CliRequest ParseCliArguments(int argc, const char* const* argv, std::ostream& out,
                             std::ostream& err) {
  CliRequest request;
  // The sub-command callbacks below capture this local request by reference, and they run only
  // inside app.parse.
  request.app =
      std::make_unique<CLI::App>("morvane-cli: Morvane's shape files from the command line");
  CLI::App& app = *request.app;
  // At most one command; that there is one is checked after the parse, so
  // that a mistyped command is named rather than reported missing.
  app.require_subcommand(0, 1);
  // Answered without a sub-command.
  app.add_flag_callback(
      "--version",
      [&out] {
        out << VersionLine("morvane-cli");
        // CLI::Success is a ParseError with exit code 0, so it is caught below and goes through
        // app.exit.
        throw CLI::Success();
      },
      "Show the version and exit");
  for (const CliCommand& command : Commands()) {
    CLI::App* sub = app.add_subcommand(std::string(command.name), std::string(command.help));
    CommandAction action = command.define(*sub);
    // The action is copied into the callback, so the define function's options stay alive as long
    // as the request's action does.
    sub->callback([&request, action] { request.action = action; });
  }
  try {
    app.parse(argc, argv);
    // No action means no sub-command was given, since require_subcommand(0, 1) lets zero through.
    if (request.action) return request;
    request.exitCode = ReportError("A subcommand is required", err);
  } catch (const CLI::CallForHelp& help) {
    request.exitCode = app.exit(help, out, err);
  } catch (const CLI::ParseError& error) {
    // Faults with exit code 0, such as the Success from --version, keep CLI11's own handling. Real
    // faults become one line through ReportError, which returns 1.
    request.exitCode = error.get_exit_code() == 0 ? app.exit(error, out, err)
                                                  : ReportError(error.what(), err);
  }
  // A command chosen before a fault is not run.
  request.action = nullptr;
  return request;
}

}  // namespace morvane::cli
