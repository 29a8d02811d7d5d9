/*
 * Checks the neighbour helpers used in tracing on a TraceGrid. For the eight neighbours of a cell,
 * they give the unit step and a direction code. They also search clockwise for the next boundary
 * cell, count solid neighbours and choose a side step, and none of them looks outside the grid's
 * area.
 */
#include "tracer/trace_cells.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(TraceCellsTest, DiagonalStepsBecomeTheAxisStepBeforeThemClockwise) {
  struct Case {
    GridPoint neighbour, unit;
    int code;
  };
  const GridPoint p{5, 5};
  // The neighbours go clockwise from straight up around (5, 5). Each diagonal gives the axis step
  // met just before it: up-right gives up, and up-left gives left. The cell itself gives a zero
  // step and code 0.
  const Case cases[] = {
      {{5, 4}, {0, -1}, 1}, {{6, 4}, {0, -1}, 1}, {{6, 5}, {1, 0}, 2},  {{6, 6}, {1, 0}, 3},
      {{5, 6}, {0, 1}, 3},  {{4, 6}, {0, 1}, 3},  {{4, 5}, {-1, 0}, 4}, {{4, 4}, {-1, 0}, 1},
      {{5, 5}, {0, 0}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UnitStep(p, c.neighbour), c.unit) << c.neighbour.X << "," << c.neighbour.Y;
    EXPECT_EQ(DirectionCode(c.neighbour - p), c.code) << c.neighbour.X << "," << c.neighbour.Y;
  }
}

TEST(TraceCellsTest, NeighboursBeyondTheAreaEdgeAreNotLookedAt) {
  TraceGrid grid;
  grid.SetArea({0, 0, 4, 4});
  for (GridPoint cell : {GridPoint{1, 0}, GridPoint{0, 1}, GridPoint{1, 1}}) grid.SetSolid(cell, true);
  EXPECT_EQ(NextBoundaryCell(grid, {0, 0}), (GridPoint{1, 0}));
  // All three solid neighbours of (0, 0) lie inside the area; the five at negative coordinates are
  // not counted.
  EXPECT_EQ(SolidNeighbourCount(grid, {0, 0}), 3);
  // From (1, 0) up-right and up lie beyond the top edge; right comes first.
  grid.SetSolid({2, 0}, true);
  EXPECT_EQ(NextBoundaryCell(grid, {1, 0}), (GridPoint{2, 0}));
  // A cell with no solid neighbour answers itself.
  EXPECT_EQ(NextBoundaryCell(grid, {3, 3}), (GridPoint{3, 3}));
  // Both sides solid: the later test, left or down, wins.
  grid.SetSolid({3, 2}, true);
  grid.SetSolid({1, 2}, true);
  // Heading down from (2, 2), both side cells (3, 2) and (1, 2) are solid and the step is left.
  // Heading right from (1, 1), the sides are (1, 0) and (1, 2), and the step is down.
  EXPECT_EQ(SideStep(grid, {2, 2}, {0, 1}), (GridPoint{-1, 0}));
  EXPECT_EQ(SideStep(grid, {1, 1}, {1, 0}), (GridPoint{0, 1}));
  // At the area's corner (4, 4), no side step is found and a zero step comes back.
  EXPECT_EQ(SideStep(grid, {4, 4}, {1, 0}), (GridPoint{0, 0}));
}

}  // namespace
}  // namespace morvane
