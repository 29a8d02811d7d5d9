// Ostrane, the animation tool: its window, or with options the same run
// without a window.
#include "headless_run.h"
#include "ostrane_window.h"
#include "support/program_errors.h"

int main(int argc, char** argv) {
  return morvane::RunReportingFailures("ostrane", [&] {
    if (argc <= 1) return morvane::RunOstraneWindow(argc, argv);
    return morvane::RunOstraneHeadless(argc, argv);
  });
}
