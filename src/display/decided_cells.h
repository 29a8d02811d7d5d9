// DecidedCells: a coarse grid of the cells wholly held by figures that
// decide their pixels, to tell figures hidden beneath them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/convex_outline.h"
#include "display/figure_reach.h"

namespace morvane {

class DecidedCells {
 public:
  // Square cells over the area, a few pixels wide, at most about a million
  // of them whatever the area's size.
  explicit DecidedCells(const PlaneBox& area);

  // Marks the cells the figure surely holds, within its bounds.
  void MarkHeldBy(const FigureReach& figure, const PlaneBox& bounds);
  // Whether every cell the box touches is marked.
  bool Cover(const PlaneBox& box) const;

 private:
  struct CellSpan {
    int64_t first = 0;
    int64_t last = -1;
  };
  // The cells touching low..high along one axis, within the grid.
  CellSpan Touching(double low, double high, double origin, int64_t count) const;
  // The cells wholly within low..high along one axis, within the grid.
  CellSpan Within(double low, double high, double origin, int64_t count) const;
  bool Held(const FigureReach& figure, int64_t column, int64_t row) const;
  // The held cells of one row, given the row above's.
  CellSpan HeldInRow(const FigureReach& figure, int64_t row, CellSpan columns, int64_t middle,
                     CellSpan above) const;
  void Mark(int64_t row, CellSpan columns);
  bool AllMarked(int64_t row, CellSpan columns) const;

  PlaneBox area_;
  double cellSize_ = 0;
  int64_t columns_ = 0;
  int64_t rows_ = 0;
  size_t wordsPerRow_ = 0;
  std::vector<uint64_t> marked_;  // a bit a cell, row by row
};

}  // namespace morvane
