// morvane-cli run as a user would, its output and exit code taken back, and
// the picture module it loads, for making and checking pictures.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/picture_module.h"

namespace morvane::testing {

struct CommandResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr together, unless told otherwise
};

// errors: where the program's stderr goes, as the shell redirects it.
inline CommandResult RunProgram(const std::string& program, const std::string& arguments,
                                const std::string& errors = "2>&1") {
  std::string command = program + " " + arguments + " " + errors;
  CommandResult result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  size_t count = 0;
  while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
    result.output.append(buffer.data(), count);
  }
  int status = ::pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

inline CommandResult RunCli(const std::string& arguments) {
  return RunProgram(MORVANE_CLI_PATH, arguments);
}

// morvane-cli's standard output alone, as the next program of a pipeline
// reads it.
inline CommandResult RunCliForItsOutput(const std::string& arguments) {
  return RunProgram(MORVANE_CLI_PATH, arguments, "2>/dev/null");
}

// The picture module morvane-cli itself opens, to make and check pictures.
inline const PictureModule& CliPictures() {
  static const PictureModule pictures = [] {
    Expected<PictureModule> opened =
        PictureModule::OpenIn(std::filesystem::path(MORVANE_CLI_PATH).parent_path().string());
    if (!opened) throw std::runtime_error(opened.message());
    return *opened;
  }();
  return pictures;
}

}  // namespace morvane::testing
