#include "tracer/edge_resolution.h"

#include <algorithm>
#include <cstddef>

namespace morvane {
namespace {

constexpr uint8_t kSolid = TraceGrid::kSolid;
constexpr uint8_t kInterior = TraceGrid::kInterior;
constexpr uint8_t kAdded = TraceGrid::kAdded;

// Growth from the solid cells of one row (not the area's top or bottom row).
void GrowRow(uint8_t* row, ptrdiff_t stride, size_t width) {
  for (size_t x = SkipCellsWithout(row, 1, width - 1, kSolid); x < width - 1;
       x = SkipCellsWithout(row, x + 1, width - 1, kSolid)) {
    const uint8_t cell = row[x];
    if ((cell & kAdded) != 0) continue;
    uint8_t& below = row[static_cast<ptrdiff_t>(x) + stride];
    const uint8_t left = row[x - 1];
    if ((below & kSolid) == 0 && (left & kSolid) != 0 && (left & kAdded) == 0) below |= kSolid | kAdded;
    if ((row[x + 1] & kSolid) == 0) row[x + 1] |= kSolid | kAdded;
  }
}

// Interior marks of one row (not the area's top or bottom row), from the
// grown cells. A grown cell grows nothing, so when the column-by-column visit
// reached it, its right neighbour could only be solid by itself: a cell grown
// there later (down from above) did not count.
void MarkInteriorRow(uint8_t* row, ptrdiff_t stride, size_t width) {
  for (size_t x = SkipCellsWithout(row, 1, width - 1, kSolid); x < width - 1;
       x = SkipCellsWithout(row, x + 1, width - 1, kSolid)) {
    const uint8_t cell = row[x];
    const uint8_t right = row[x + 1];
    const bool rightCounts = (right & kSolid) != 0 && ((cell & kAdded) == 0 || (right & kAdded) == 0);
    if (rightCounts && (row[x - 1] & row[static_cast<ptrdiff_t>(x) - stride] & row[static_cast<ptrdiff_t>(x) + stride] & kSolid) != 0) row[x] |= kInterior;
  }
}

void ClearInteriorRow(uint8_t* row, size_t width) {
  for (size_t x = SkipCellsWithout(row, 0, width, kInterior); x < width;
       x = SkipCellsWithout(row, x + 1, width, kInterior)) {
    row[x] &= static_cast<uint8_t>(~kSolid);
  }
}

}  // namespace

// Visited column by column, a cell's growth reads only cells whose growth is
// already settled (left and above are grown only from their own left and
// above), and every test but one reads settled cells too. So the rows can be
// grown top to bottom, and each row's interior marked once the row below it
// is grown; the one exception, the right neighbour of a grown cell, is
// handled in MarkInteriorRow. Three rows at a time, in memory order.
void ResolveEdges(TraceGrid& grid, EdgeAlgorithm algorithm) {
  const size_t width = static_cast<size_t>(grid.Area().Width());
  const int height = grid.Area().Height();
  uint8_t* cells = grid.BeginWholeGridChange();
  const ptrdiff_t stride = static_cast<ptrdiff_t>(grid.RowStride());
  // Edge cells are never interior and never grow: only inner cells change.
  if (width < 3 || height < 3) return;
  auto row = [&](int y) { return cells + y * stride; };
  for (int y = 1; y < height - 1; ++y) {
    if (algorithm == EdgeAlgorithm::New) GrowRow(row(y), stride, width);
    if (y >= 2) MarkInteriorRow(row(y - 1), stride, width);
    if (y >= 3) ClearInteriorRow(row(y - 2), width);
  }
  MarkInteriorRow(row(height - 2), stride, width);
  for (int y = std::max(1, height - 3); y < height - 1; ++y) ClearInteriorRow(row(y), width);
}

}  // namespace morvane
