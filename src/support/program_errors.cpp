#include "support/program_errors.h"

#include <csignal>
#include <exception>
#include <iostream>
#include <new>

#include "support/escaped_text.h"

namespace morvane {

int RunReportingFailures(std::string_view program, const std::function<int()>& body) {
  // Ignored, the signal leaves the write to fail with EFBIG, which the
  // writers report and recover from as from a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return body();
  } catch (const std::bad_alloc&) {
    // Written as it stands: escaping would need memory.
    std::cerr << program << ": there is not enough memory to go on.\n";
  } catch (const std::exception& error) {
    WriteMessageLine(std::cerr, program, error.what());
  } catch (...) {
    WriteMessageLine(std::cerr, program, "an unexpected error stopped the program.");
  }
  return 1;
}

void WriteMessageLine(std::ostream& out, std::string_view source, std::string_view message) {
  out << source << ": " << EscapeControlCharacters(message) << "\n";
}

}  // namespace morvane
