// Ostrane without its window: the animation run from command-line options.
#pragma once

#include <iosfwd>
#include <optional>

#include "animator/headless_animation.h"

namespace morvane {

// What Ostrane's options ask for: the animation to run, or none and the exit
// code of a parse that has already said all there is to say (the usage on
// out, or one line naming the fault on err).
struct OstraneRequest {
  std::optional<HeadlessAnimation> animation;
  int exitCode = 0;
};

// Parses --initial, --final, --into and --no-example.
OstraneRequest ParseOstraneOptions(int argc, const char* const* argv, std::ostream& out,
                                   std::ostream& err);

// Parses the options and runs the animation; returns the exit code (0 only
// on success).
int RunOstraneHeadless(int argc, char** argv);

}  // namespace morvane
