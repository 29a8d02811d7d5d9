/*
 * Yields a rectangle's pixels row by row: one span, the same in every row between its corners' y
 * values.
 */
#include "display/figure_rows.h"

#include <algorithm>

namespace morvane {
// A rectangle without width holds no row.
RowRange RectangleRows::RowsOf(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return {std::min(y1, y2), x1 == x2 ? std::min(y1, y2) : std::max(y1, y2)};
}

RectangleRows::RectangleRows(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    : FigureRows(RowsOf(x1, y1, x2, y2)) {
  spans_.push_back({std::min(x1, x2), std::max(x1, x2)});
}

// The one span never changes, so every row up to Bottom() shares it.
int32_t RectangleRows::MoveTo(int32_t) { return Bottom(); }

}  // namespace morvane
