#include "support/program_errors.h"

#include <csignal>
#include <exception>
#include <iostream>
#include <new>

namespace morvane {

int RunReportingFailures(std::string_view program, const std::function<int()>& body) {
  // Ignored, the signal leaves the write to fail with EFBIG, which the
  // writers report and recover from as from a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    return body();
  } catch (const std::bad_alloc&) {
    std::cerr << program << ": there is not enough memory to go on.\n";
  } catch (const std::exception& error) {
    std::cerr << program << ": " << error.what() << "\n";
  } catch (...) {
    std::cerr << program << ": an unexpected error stopped the program.\n";
  }
  return 1;
}

}  // namespace morvane
