// PolygonRows: a polygon's rows by scan conversion, pixel for pixel as GDI
// fills them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "display/figure_rows.h"
#include "display/region.h"

namespace morvane {

// One non-horizontal side of the polygon. Its x on successive rows is
// stepped with integer error terms, never computed by division or floating
// point: this is the rounding GDI's pixels show (the crossing rounded up),
// and the terms stay within 64 bits for any 32-bit coordinates.
struct PolygonEdge {
  int64_t x = 0;  // crossing on the current row
  int64_t error = 0;
  int64_t step = 0;  // whole pixels moved every row, or one more in the
                     // edge's direction when the error term calls for it
  int64_t stepError = 0;
  int64_t longStepError = 0;
  int32_t top = 0;       // first row crossed
  int32_t bottom = 0;    // row after the last one crossed
  int8_t direction = 0;  // +1 when the side runs downwards, -1 upwards
  bool rising = false;   // x grows from top to bottom
  bool vertical = false;

  void AdvanceRow();
};

// Rows are sampled at integer y; an edge crosses the rows from its upper end
// down to the row above its lower end. Each row's spans come from the active
// edges in x order; stretches where every active edge is vertical are taken
// in one step, so even a strip of the full 32-bit height costs one row. The
// sides are found at the first move, so a waiting polygon holds only its
// points.
class PolygonRows : public FigureRows {
 public:
  // The polygon closed from the last point to the first; fillMode 1 is
  // even-odd (alternate), anything else non-zero winding.
  PolygonRows(std::span<const RegionPoint> points, int fillMode);
  // The rows between the highest and the lowest point; none when every side
  // is horizontal.
  template <typename Point, typename Coordinate>
  static RowRange RowsOf(std::span<const Point> points, Coordinate Point::*y) {
    if (points.empty()) return {};
    RowRange rows{points.front().*y, points.front().*y};
    for (const Point& point : points) {
      rows.top = std::min<int32_t>(rows.top, point.*y);
      rows.bottom = std::max<int32_t>(rows.bottom, point.*y);
    }
    return rows;
  }
  int32_t MoveTo(int32_t y) override;

 private:
  void StepTo(int32_t y);

  std::vector<RegionPoint> points_;
  int fillMode_;
  std::vector<PolygonEdge> edges_;   // by first row
  std::vector<PolygonEdge> active_;  // crossing the current row, by x
  size_t nextEdge_ = 0;
  bool started_ = false;
  int32_t rowsEnd_ = 0;  // the current spans hold up to this row
};

}  // namespace morvane
