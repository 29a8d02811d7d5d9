/*
 * Checks TraceGrid, which keeps solid cells over an area along with one saved copy. SaveGrid,
 * changes and RestoreGrid are run both with and without BeginWholeGridChange. FindFirstSolid scans
 * the area row by row and answers the area's (right, bottom) point when it finds no solid cell.
 * Setting the area clears the cells and drops the saved copy.
 */
#include "tracer/trace_grid.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// GridPoint takes int16_t coordinates, hence the casts here and in GridOver.
GridPoint At(int x, int y) { return {static_cast<int16_t>(x), static_cast<int16_t>(y)}; }

TraceGrid GridOver(int left, int top, int right, int bottom) {
  TraceGrid grid;
  grid.SetArea({static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
                static_cast<int16_t>(bottom)});
  return grid;
}

TEST(TraceGridTest, RestoreBringsBackExactlyTheSavedCells) {
  // The same changes run once with the default handling and once after BeginWholeGridChange, and
  // the restore must give the same cells in both.
  for (bool wholeGridChange : {false, true}) {
    TraceGrid grid = GridOver(5, 5, 14, 9);
    grid.SetSolid(At(6, 6), true);
    grid.SetSolid(At(13, 8), true);
    grid.SaveGrid();
    if (wholeGridChange) grid.BeginWholeGridChange();
    grid.SetSolid(At(6, 6), false);
    // A cell cleared and set again still restores as solid, as it was saved.
    grid.SetSolid(At(6, 6), true);
    grid.SetSolid(At(13, 8), false);
    grid.SetSolid(At(10, 7), true);
    // SavedSolid reads the saved copy, not the live cells changed just above.
    EXPECT_TRUE(grid.SavedSolid(At(13, 8)));
    EXPECT_FALSE(grid.SavedSolid(At(10, 7)));
    grid.RestoreGrid();
    EXPECT_TRUE(grid.Solid(At(6, 6)));
    EXPECT_TRUE(grid.Solid(At(13, 8)));
    EXPECT_FALSE(grid.Solid(At(10, 7)));
    // The restore is itself the new starting point of the next changes.
    grid.SetSolid(At(6, 6), false);
    grid.RestoreGrid();
    EXPECT_TRUE(grid.Solid(At(6, 6))) << wholeGridChange;
  }
}

TEST(TraceGridTest, SettingTheAreaForgetsTheSavedGrid) {
  TraceGrid grid = GridOver(0, 0, 3, 3);
  grid.SetSolid(At(1, 1), true);
  grid.SaveGrid();
  // Setting the same bounds again still drops the saved copy and the solid cells, so the restore
  // finds nothing to bring back.
  grid.SetArea({0, 0, 3, 3});
  grid.RestoreGrid();
  EXPECT_FALSE(grid.Solid(At(1, 1)));
  EXPECT_FALSE(grid.SavedSolid(At(1, 1)));
}

TEST(TraceGridTest, FindsTheFirstSolidCellRowByRowAfterClearsAndRestores) {
  TraceGrid grid = GridOver(2, 3, 40, 6);
  // With no solid cell, the answer is the area's right and bottom, (40, 6).
  EXPECT_EQ(grid.FindFirstSolid(), At(40, 6));  // none
  grid.SetSolid(At(30, 4), true);
  grid.SetSolid(At(3, 5), true);
  grid.SaveGrid();
  // Row 4 is scanned before row 5, so (30, 4) wins over (3, 5) even though it lies further right.
  EXPECT_EQ(grid.FindFirstSolid(), At(30, 4));
  grid.SetSolid(At(30, 4), false);
  EXPECT_EQ(grid.FindFirstSolid(), At(3, 5));
  grid.SetSolid(At(3, 5), false);
  EXPECT_EQ(grid.FindFirstSolid(), At(40, 6));
  grid.RestoreGrid();
  EXPECT_EQ(grid.FindFirstSolid(), At(30, 4));
  grid.SetSolid(At(2, 3), true);
  EXPECT_EQ(grid.FindFirstSolid(), At(2, 3));
  // A lone cell at the bottom-right corner reads as none.
  TraceGrid corner = GridOver(0, 0, 4, 4);
  corner.SetSolid(At(4, 4), true);
  EXPECT_EQ(corner.FindFirstSolid(), At(4, 4));
}

TEST(TraceGridTest, AnEmptyAreaHoldsNoCells) {
  // Left 20 is past right 19, so the area holds no cell. The scan then answers (19, 29), and
  // saving or restoring an empty grid must still go through.
  TraceGrid grid = GridOver(20, 10, 19, 29);
  EXPECT_FALSE(grid.Contains(At(20, 10)));
  EXPECT_EQ(grid.FindFirstSolid(), At(19, 29));
  grid.SaveGrid();
  grid.RestoreGrid();
}

}  // namespace
}  // namespace morvane
