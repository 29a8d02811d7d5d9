// Placeholder until the corner rasterization lands.
#include "display/region.h"

namespace morvane {

Region Region::RoundedRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t, int32_t) {
  return Rectangle(x1, y1, x2, y2);
}

}  // namespace morvane
