// How each program reports what stops it: the outermost guard, through which
// nothing aborts, and the one line a message takes on a terminal.
#pragma once

#include <functional>
#include <iosfwd>
#include <string_view>

namespace morvane {

// Runs a program's body; an exception that escapes it (memory exhausted, a
// size no container can hold) becomes one line on stderr, "program: why",
// and exit code 1. A write past the file size limit (ulimit -f) fails like
// any other write, with its message, instead of the signal killing the
// program.
int RunReportingFailures(std::string_view program, const std::function<int()>& body);

// Writes "source: message" and a line end to out, the message's control
// characters escaped, so that a file name in it can neither break the line
// nor reach the terminal as an escape sequence.
void WriteMessageLine(std::ostream& out, std::string_view source, std::string_view message);

}  // namespace morvane
