// Rounded rectangle and ellipse regions, pixel for pixel as GDI builds them.
#include "display/region.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace morvane {
namespace {

// The ellipse walk's error terms grow with the cube of the corner size: a
// corner of a box spanning the whole 32-bit range needs about 100 bits.
__extension__ typedef __int128 WideInteger;

// Consecutive rows of one rounded part that share a span: each is cut by
// `inset` pixels on both sides of the box.
struct CornerRun {
  int64_t inset = 0;
  int64_t rows = 0;
};

// The insets of the cornerRows rows below the full-width middle band, from
// the row next to it down to the bottom tip, as runs. The walk is an integer
// error-term rasterization of a (cornerWidth - 1) x (cornerHeight - 1)
// ellipse starting at the middle row; a row takes the inset the walk has when
// it first steps onto that row, which is the row's widest point.
std::vector<CornerRun> LowerCornerRuns(int64_t cornerWidth, int64_t cornerHeight,
                                       int64_t cornerRows, int64_t boxWidth) {
  const int64_t tipInset = cornerWidth / 2;  // the last column the walk visits
  // Every row keeps at least its centre pixel or pixels.
  const int64_t widestInset = (boxWidth - 1) / 2;

  std::vector<CornerRun> runs;
  auto addRows = [&](int64_t inset, int64_t rows) {
    if (rows == 0) return;
    inset = std::min(inset, widestInset);
    if (!runs.empty() && runs.back().inset == inset) {
      runs.back().rows += rows;
      return;
    }
    runs.push_back({inset, rows});
  };

  const WideInteger a = cornerWidth - 1;
  const WideInteger b = cornerHeight - 1;
  const WideInteger xStepGrowth = 8 * b * b;
  const WideInteger yStepGrowth = 8 * a * a;
  WideInteger xStepError = 4 * b * b * (1 - a);
  WideInteger yStepError = 4 * a * a * (1 + b % 2);
  WideInteger error = xStepError + yStepError + a * a * (b % 2);
  int64_t x = 0;
  int64_t row = 0;
  while (x <= tipInset && row < cornerRows) {
    const WideInteger doubledError = 2 * error;
    if (doubledError >= xStepError) {
      ++x;
      xStepError += xStepGrowth;
      error += xStepError;
    }
    if (doubledError <= yStepError) {
      ++row;
      yStepError += yStepGrowth;
      error += yStepError;
      addRows(x, 1);
    }
  }
  // A tall, narrow corner can pass its last column before its last row: the
  // rows left over continue straight down from that column to the tip.
  addRows(tipInset, cornerRows - row);
  return runs;
}

// Every coordinate lies within the 32-bit box it was cut from.
RegionRect MakeRect(int64_t left, int64_t top, int64_t right, int64_t bottom) {
  return {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
          static_cast<int32_t>(bottom)};
}

}  // namespace

Region Region::RoundedRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t w,
                                int32_t h) {
  const int64_t left = std::min(x1, x2);
  const int64_t top = std::min(y1, y2);
  // GDI leaves out the last column and row of the box.
  const int64_t right = int64_t{std::max(x1, x2)} - 1;
  const int64_t bottom = int64_t{std::max(y1, y2)} - 1;
  const int64_t boxWidth = right - left;
  const int64_t boxHeight = bottom - top;
  // A box of no width or height holds no pixel; reducing it must not turn it
  // inside out into a stray column or row before it.
  if (boxWidth <= 0 || boxHeight <= 0) return Region();
  const int64_t cornerWidth = std::min(boxWidth, std::abs(int64_t{w}));
  const int64_t cornerHeight = std::min(boxHeight, std::abs(int64_t{h}));
  if (cornerWidth < 2 || cornerHeight < 2) {
    const std::vector<RegionRect> box = {MakeRect(left, top, right, bottom)};
    return FromRectangles(box);
  }

  const int64_t cornerRows = cornerHeight - 1 - cornerHeight / 2;
  const std::vector<CornerRun> runs =
      LowerCornerRuns(cornerWidth, cornerHeight, cornerRows, boxWidth);

  // The top rounded part mirrors the bottom one; the band between them is
  // the full width of the box.
  std::vector<RegionRect> rectangles;
  rectangles.reserve(2 * runs.size() + 1);
  int64_t rowTop = top;
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    rectangles.push_back(
        MakeRect(left + run->inset, rowTop, right - run->inset, rowTop + run->rows));
    rowTop += run->rows;
  }
  rectangles.push_back(MakeRect(left, rowTop, right, bottom - cornerRows));
  rowTop = bottom - cornerRows;
  for (const CornerRun& run : runs) {
    rectangles.push_back(MakeRect(left + run.inset, rowTop, right - run.inset, rowTop + run.rows));
    rowTop += run.rows;
  }
  return FromRectangles(rectangles);
}

}  // namespace morvane
