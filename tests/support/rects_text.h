// Regions as morvane-cli rects and the reference fixtures write them:
// "rects N l,t,r,b ...", y-x banded, right and bottom excluded.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "display/region.h"

namespace morvane::testing {

// The count and the rectangles that follow the word "rects"; a stream left
// failed when the text is not of that form.
std::vector<RegionRect> ReadRectangles(std::istream& fields);

// The rectangles as that line writes them, for messages.
std::string DescribeRectangles(const std::vector<RegionRect>& rectangles);

}  // namespace morvane::testing
