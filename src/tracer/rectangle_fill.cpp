/*
 * Finds and clears the rectangles of the rectangle fill. GrowRectangle tests each new column or
 * row with StripIsSolid, and ClearRectangle makes those cells non-solid so the next first-solid
 * scan moves past them.
 */
#include "tracer/rectangle_fill.h"

namespace morvane {
namespace {

// The casts rely on every coordinate fitting in 16 bits.
GridPoint At(int x, int y) { return {static_cast<int16_t>(x), static_cast<int16_t>(y)}; }

}  // namespace

bool StripIsSolid(const TraceGrid& grid, GridPoint first, GridPoint last) {
  const TraceArea& area = grid.Area();
  for (int x = first.X; x <= last.X; ++x) {
    for (int y = first.Y; y <= last.Y; ++y) {
      // The edge checks come before Solid, whose precondition is a cell inside the area, so a
      // strip that reaches past the right or bottom edge stops the growth.
      if (x > area.AreaRight || y > area.AreaBottom || !grid.Solid(At(x, y))) return false;
    }
  }
  return true;
}

GridPoint GrowRectangle(const TraceGrid& grid, GridPoint p) {
  int lastColumn = p.X;
  int lastRow = p.Y;
  bool rightOpen = true;
  bool downOpen = true;
  while (rightOpen || downOpen) {
    if (rightOpen) {
      ++lastColumn;
      if (!StripIsSolid(grid, At(lastColumn, p.Y), At(lastColumn, lastRow))) {
        --lastColumn;
        rightOpen = false;
      }
    }
    if (downOpen) {
      ++lastRow;
      if (!StripIsSolid(grid, At(p.X, lastRow), At(lastColumn, lastRow))) {
        --lastRow;
        downOpen = false;
      }
    }
  }
  // Adding one turns the last solid column and row into the exclusive corner: a lone solid cell at
  // (3, 5) fails both first strips and gives (4, 6).
  return At(lastColumn + 1, lastRow + 1);
}

void ClearRectangle(TraceGrid& grid, GridPoint topLeft, GridPoint corner) {
  for (int y = topLeft.Y; y < corner.Y; ++y) {
    for (int x = topLeft.X; x < corner.X; ++x) grid.SetSolid(At(x, y), false);
  }
}

}  // namespace morvane
