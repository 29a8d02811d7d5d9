/*
 * Computes ReadingProgress as a whole percentage rounded down: 2 of 3 gives 66.
 */
#include "tracer/trace_listener.h"

#include <cmath>

namespace morvane {

int ReadingProgress::Percent() const {
  if (total <= 0) return 100;
  return static_cast<int>(std::floor(static_cast<double>(done) / total * 100));
}

}  // namespace morvane
