// The outermost guard of each program: nothing that escapes it aborts.
#pragma once

#include <functional>
#include <string_view>

namespace morvane {

// Runs a program's body; an exception that escapes it (memory exhausted, a
// size no container can hold) becomes one line on stderr, "program: why",
// and exit code 1. A write past the file size limit (ulimit -f) fails like
// any other write, with its message, instead of the signal killing the
// program.
int RunReportingFailures(std::string_view program, const std::function<int()>& body);

}  // namespace morvane
