// morvane-cli play SCRIPT [SHAPE]: replays user actions against the editor's
// core without a window.
#include <iostream>
#include <string>

#include "cli_command.h"
#include "script_player.h"
#include "support/file_io.h"

namespace morvane::cli {
namespace {

// A script that cannot be played exits with this code; other failures with 1.
constexpr int kScriptErrorExitCode = 2;

struct PlayOptions {
  std::string script;
  std::string shape;
};

}  // namespace

CommandAction DefinePlay(CLI::App& command) {
  auto options = std::make_shared<PlayOptions>();
  command.add_option("SCRIPT", options->script, "The actions, one a line")->required();
  command.add_option("SHAPE", options->shape, "A shape file to open first");
  return [options] {
    Expected<std::string> script = ReadWholeFile(options->script);
    if (!script) return ReportError(script.message());
    ScriptPlayer player(std::cout);
    if (!options->shape.empty()) {
      if (Status opened = player.OpenShape(options->shape); !opened) {
        return ReportError(opened.message());
      }
    }
    Status played = player.Play(*script);
    std::cout.flush();
    if (played) return 0;
    ReportError(options->script + ": " + played.message());
    return kScriptErrorExitCode;
  };
}

}  // namespace morvane::cli
