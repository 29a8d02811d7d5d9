// Ostrane without its window: the animation run from command-line options.
#pragma once

namespace morvane {

// Parses --initial, --final, --into and --no-example and runs the
// animation; returns the exit code (0 only on success).
int RunOstraneHeadless(int argc, char** argv);

}  // namespace morvane
