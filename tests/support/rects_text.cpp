/*
 * Converts regions to and from the "rects N l,t,r,b ..." text form. ReadRectangles reads the count
 * and then that many rectangles. DescribeRectangles writes the same form back for test messages.
 */
#include "support/rects_text.h"

#include <sstream>

namespace morvane::testing {

std::vector<RegionRect> ReadRectangles(std::istream& fields) {
  size_t count = 0;
  fields >> count;
  std::vector<RegionRect> rectangles;
  char comma = 0;
  for (size_t index = 0; index < count && fields; ++index) {
    RegionRect r;
    // Each value but the last is followed by one separator character, which is read into comma.
    fields >> r.left >> comma >> r.top >> comma >> r.right >> comma >> r.bottom;
    rectangles.push_back(r);
  }
  return rectangles;
}

std::string DescribeRectangles(const std::vector<RegionRect>& rectangles) {
  std::ostringstream text;
  text << "rects " << rectangles.size();
  for (const RegionRect& r : rectangles) {
    text << ' ' << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom;
  }
  return text.str();
}

}  // namespace morvane::testing
