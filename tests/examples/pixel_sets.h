// The shape a generated file must give, as morvane-cli rects prints it, and
// the comparison of what a window or a picture shows with it, pixel by pixel.
#pragma once

#include <string>

#include "display/region.h"
#include "support/expected.h"

namespace morvane::testing {

// The region `cli rects shapeFile` prints; a failure quotes the program.
Expected<Region> RegionOfRects(const std::string& cli, const std::string& shapeFile);

// The part of region at x and y of 0 or more: what an image from (0, 0) holds.
Region PartFromOrigin(const Region& region);

// Empty when both hold the same pixels; otherwise how many pixels differ and
// the first few of them, each said missing (expected only) or extra.
std::string PixelDifference(const Region& expected, const Region& actual);

}  // namespace morvane::testing
