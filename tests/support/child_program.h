// A program run as a child process the way a user's shell would start it,
// but with the arguments passed as they are (no shell to quote for), its
// environment and file size limit set by the test, and its output and
// errors kept apart.
#pragma once

#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

namespace morvane::testing {

// What the test changes in the child's surroundings.
struct ChildSettings {
  // Taken out of the test's own environment.
  std::vector<std::string> unsetVariables;
  // Added to it, "NAME=value".
  std::vector<std::string> setVariables;
  // The child's limit on the size of the files it writes (ulimit -f), with
  // SIGXFSZ at its default, so that a write past it kills unless the
  // program itself ignores the signal.
  std::optional<rlim_t> fileSizeLimit;
};

struct ChildResult {
  int exitCode = -1;     // -1 unless the child exited
  int killedBy = 0;      // the signal that ended it, or 0
  std::string output;    // stdout
  std::string errors;    // stderr
};

// Settings without the variables through which Qt finds a display and its
// platform, and with setVariables ("NAME=value") added.
ChildSettings WithoutDisplay(std::vector<std::string> setVariables = {});

// Settings with the file size limit given.
ChildSettings WithFileSizeLimit(rlim_t bytes);

// Runs program with the arguments; a child still running after a minute is
// killed.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                     const ChildSettings& settings = {});

}  // namespace morvane::testing
