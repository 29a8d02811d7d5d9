/*
 * Turns what morvane-cli rects prints into a Region and compares two Regions as sets of pixels.
 * The program's output must start with the word "rects", followed by rectangles that
 * ReadRectangles reads. Comparison takes the exclusive-or of the two regions, so any pixel held by
 * only one of them counts. The report gives the total count and names a few of those pixels, so a
 * log shows where the shapes part.
 */
#include "examples/pixel_sets.h"

#include <cstdint>
#include <limits>
#include <sstream>

#include "support/child_program.h"
#include "support/rects_text.h"

namespace morvane::testing {
namespace {

// Enough pixels to see where a difference lies without flooding the log.
constexpr int kPixelsShown = 8;

}  // namespace

Expected<Region> RegionOfRects(const std::string& cli, const std::string& shapeFile) {
  const ChildResult run = RunChild(cli, {"rects", shapeFile});
  if (run.exitCode != 0) return Failure{"morvane-cli rects failed: " + run.errors};
  std::istringstream fields(run.output);
  std::string word;
  fields >> word;
  const std::vector<RegionRect> rectangles = ReadRectangles(fields);
  // The check comes after ReadRectangles so that a stream that failed while reading the rectangles
  // is caught too; the failure then quotes the whole output.
  if (word != "rects" || !fields) return Failure{"morvane-cli rects printed: " + run.output};
  return Region::FromRectangles(rectangles);
}

Region PartFromOrigin(const Region& region) {
  constexpr int32_t kFar = std::numeric_limits<int32_t>::max();
  // Intersecting with the rectangle from (0, 0) to the largest int32 drops every pixel with a
  // negative x or y.
  return Region::Combine(region, Region::Rectangle(0, 0, kFar, kFar), CombineMode::And);
}

std::string PixelDifference(const Region& expected, const Region& actual) {
  const Region differing = Region::Combine(expected, actual, CombineMode::Xor);
  if (differing.IsEmpty()) return "";
  int64_t count = 0;
  std::string shown;
  int left = kPixelsShown;
  for (const RegionRect& r : differing.Rectangles()) {
    // The area is multiplied in 64 bits so a large differing region cannot overflow; a 3 by 4
    // rectangle adds 12.
    count += int64_t{r.right - r.left} * (r.bottom - r.top);
    for (int32_t y = r.top; y < r.bottom && left > 0; ++y) {
      // left counts down across all rectangles, so no more than kPixelsShown pixels are listed in
      // total, in rectangle order.
      for (int32_t x = r.left; x < r.right && left > 0; ++x, --left) {
        shown += " (" + std::to_string(x) + "," + std::to_string(y) + ") " +
                 (expected.Contains(x, y) ? "missing" : "extra");
      }
    }
  }
  // " ..." is added only when more pixels differ than are listed; 12 differing pixels list 8 and
  // then " ...".
  return std::to_string(count) + " pixels differ:" + shown + (count > kPixelsShown ? " ..." : "");
}

}  // namespace morvane::testing
