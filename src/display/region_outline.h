// A region's outline: the closed loops of pixel edges that bound it, for
// programs that draw or clip with paths instead of rectangles.
#pragma once

#include <string>
#include <vector>

#include "display/raster.h"
#include "display/region.h"

namespace morvane {

// One closed loop of corner points on the pixel grid, the last joined to
// the first, with no two successive sides in one line. Loops run clockwise
// on screen around filled pixels, anticlockwise around holes; filled by the
// even-odd rule, the loops of a region give exactly its pixels. Pixels
// touching only at a corner belong to separate loops.
using OutlineLoop = std::vector<RegionPoint>;

std::vector<OutlineLoop> RegionOutline(const Region& region);

// The outline as SVG path data, one closed subpath a loop ("M0 0H4V2H0Z"),
// to be filled even-odd.
std::string OutlinePathData(const Region& region);

// A standalone SVG document of the region's outline, one path filled
// even-odd in the colour (0xBBGGRR), its view box the region's bounding box.
std::string OutlineSvg(const Region& region, Colour colour);

}  // namespace morvane
