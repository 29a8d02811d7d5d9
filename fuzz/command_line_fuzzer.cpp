// Fuzzes the command lines of the editor, morvane-cli and Ostrane: each
// parser takes any arguments without running anything, and a usage error is
// one line naming the fault.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli_parser.h"
#include "fuzz_checks.h"
#include "headless_run.h"
#include "shell/command_line.h"

namespace {

using namespace morvane;

enum class Program : uint8_t { Editor, Cli, Ostrane };

// The arguments after the program's name, separated by NUL bytes.
std::vector<std::string> ArgumentsOf(std::string_view text) {
  std::vector<std::string> arguments;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\0', start), text.size());
    arguments.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return arguments;
}

// One line, unless an argument quoted in it held a line end of its own.
bool IsOneLine(const std::string& message, const std::vector<std::string>& arguments) {
  const bool argumentSpansLines = std::any_of(
      arguments.begin(), arguments.end(),
      [](const std::string& argument) { return argument.find('\n') != std::string::npos; });
  if (argumentSpansLines) return true;
  return !message.empty() && message.find('\n') == message.size() - 1;
}

void ParseEditorLine(const std::vector<std::string>& arguments) {
  const CommandLine line = ParseCommandLine(arguments);
  if (!line.FileName.empty()) fuzzing::Require(!MissingFileMessage(line.FileName).empty());
}

void ParseProgramLine(Program program, const std::vector<std::string>& arguments) {
  std::vector<const char*> argv = {program == Program::Cli ? "morvane-cli" : "ostrane"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  const int argc = static_cast<int>(argv.size());
  std::ostringstream out;
  std::ostringstream err;
  if (program == Program::Cli) {
    const cli::CliRequest request = cli::ParseCliArguments(argc, argv.data(), out, err);
    if (!request.action && request.exitCode != 0) fuzzing::Require(IsOneLine(err.str(), arguments));
    return;
  }
  const OstraneRequest request = ParseOstraneOptions(argc, argv.data(), out, err);
  if (!request.animation && request.exitCode != 0) fuzzing::Require(IsOneLine(err.str(), arguments));
}

}  // namespace

// The first byte picks the program; the rest are its arguments.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto program = static_cast<Program>(data[0] % 3);
  const std::vector<std::string> arguments = ArgumentsOf(fuzzing::TextOf(data + 1, size - 1));
  if (program == Program::Editor) {
    ParseEditorLine(arguments);
  } else {
    ParseProgramLine(program, arguments);
  }
  return 0;
}
