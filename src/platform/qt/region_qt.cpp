#include "platform/qt/region_qt.h"

#include <vector>

namespace morvane {

QRegion ToQRegion(const Region& region) {
  const std::vector<RegionRect> bands = region.Rectangles();
  std::vector<QRect> rectangles;
  rectangles.reserve(bands.size());
  for (const RegionRect& band : bands)
    rectangles.emplace_back(band.left, band.top, band.right - band.left, band.bottom - band.top);
  QRegion result;
  // The bands are already sorted y then x, as setRects needs.
  result.setRects(rectangles.data(), static_cast<int>(rectangles.size()));
  return result;
}

}  // namespace morvane
