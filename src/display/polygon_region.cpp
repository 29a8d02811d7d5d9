// Placeholder until the polygon scan conversion lands.
#include "display/region.h"

namespace morvane {

Region Region::Polygon(std::span<const RegionPoint>, int) { return Region(); }

}  // namespace morvane
