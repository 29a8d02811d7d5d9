/*
 * Tests ResolveEdges on a TraceGrid. Original clears every solid cell whose four neighbours are
 * solid, leaving outlines. New first grows solid cells to the right, and sometimes downward,
 * marking the grown cells Added, then clears interiors the same way. Cells on the area's edge
 * never grow and are never cleared. A randomised test compares ResolveEdges with a reference
 * resolver written here, which visits cells column by column.
 */
#include "tracer/edge_resolution.h"

#include <gtest/gtest.h>

#include <random>

#include "fake_trace_listener.h"

namespace morvane {
namespace {

using testing::SolidRows;

// The rows as solid cells of a grid over exactly their area.
TraceGrid GridOf(const std::vector<std::string>& rows) {
  TraceGrid grid;
  // Area bounds are inclusive, so right and bottom are the size minus one. rows must be non-empty,
  // with every row as long as the first.
  grid.SetArea({0, 0, static_cast<int16_t>(rows[0].size() - 1), static_cast<int16_t>(rows.size() - 1)});
  for (size_t y = 0; y < rows.size(); ++y) {
    for (size_t x = 0; x < rows[y].size(); ++x) {
      if (rows[y][x] == '#') grid.SetSolid({static_cast<int16_t>(x), static_cast<int16_t>(y)}, true);
    }
  }
  return grid;
}

struct ResolutionCase {
  const char* name;
  EdgeAlgorithm algorithm;
  std::vector<std::string> before;
  std::vector<std::string> after;
};

TEST(EdgeResolutionTest, KeepsOutlinesAndGrowsUnderTheNewAlgorithm) {
  // A 5 by 5 block at columns 2 to 6, rows 1 to 5, with two empty rows below it.
  const std::vector<std::string> square = {
      ".........", "..#####..", "..#####..", "..#####..", "..#####..", "..#####..", ".........", "........."};
  const ResolutionCase cases[] = {
      {"square, original", EdgeAlgorithm::Original, square,
       {".........", "..#####..", "..#...#..", "..#...#..", "..#...#..", "..#####..", ".........", "........."}},
      // Row 6 grows under columns 3 to 6 only: left of (2, 5) is not solid,
      // and (7, 5) was grown itself. Row 5 is then interior.
      {"square, new", EdgeAlgorithm::New, square,
       {".........", "..######.", "..#....#.", "..#....#.", "..#....#.", "..#....#.", "...####..", "........."}},
      {"isolated pixel, new", EdgeAlgorithm::New, {".....", "..#..", "....."}, {".....", "..##.", "....."}},
      {"line, new", EdgeAlgorithm::New, {"..........", "..#####...", ".........."},
       {"..........", "..######..", "...####..."}},
      {"whole area, original", EdgeAlgorithm::Original, {"####", "####", "####", "####"},
       {"####", "#..#", "#..#", "####"}},
      {"whole area, new", EdgeAlgorithm::New, {"####", "####", "####", "####"}, {"####", "#..#", "#..#", "####"}},
  };
  for (const ResolutionCase& c : cases) {
    TraceGrid grid = GridOf(c.before);
    ResolveEdges(grid, c.algorithm);
    EXPECT_EQ(SolidRows(grid), c.after) << c.name;
  }
}

TEST(EdgeResolutionTest, GrownCellsAreMarkedAndTheResultCanBeRestoredFrom) {
  TraceGrid grid = GridOf({".....", "..#..", "....."});
  grid.SaveGrid();
  ResolveEdges(grid, EdgeAlgorithm::New);
  // (3, 1) was grown to the right of the lone pixel and is marked Added; the original pixel (2, 1)
  // is not.
  EXPECT_TRUE(grid.Added({3, 1}));
  EXPECT_FALSE(grid.Added({2, 1}));
  // RestoreGrid brings back the state saved before resolving, grown cells included.
  grid.RestoreGrid();
  EXPECT_EQ(SolidRows(grid), (std::vector<std::string>{".....", "..#..", "....."}));
}

// The resolution cell by cell, column by column, each column top to bottom.
void ResolveColumnByColumn(TraceGrid& grid, EdgeAlgorithm algorithm) {
  const TraceArea& area = grid.Area();
  auto at = [](int x, int y) { return GridPoint{static_cast<int16_t>(x), static_cast<int16_t>(y)}; };
  std::vector<GridPoint> interior;
  for (int x = area.AreaLeft; x <= area.AreaRight; ++x) {
    for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
      const GridPoint cell = at(x, y);
      // Empty cells and cells on the area's edge are skipped, so they neither grow nor count as
      // interior.
      if (!grid.Solid(cell) || x == area.AreaLeft || x == area.AreaRight || y == area.AreaTop ||
          y == area.AreaBottom) {
        continue;
      }
      // A grown cell does not grow again, so growth reaches only one step from the original solid
      // cells.
      if (algorithm == EdgeAlgorithm::New && !grid.Added(cell)) {
        // Growth goes down only when the left neighbour is an original solid cell. For example, in
        // the square (2, 5) has an empty left neighbour, so (2, 6) stays empty.
        if (!grid.Solid(at(x, y + 1)) && grid.Solid(at(x - 1, y)) && !grid.Added(at(x - 1, y))) {
          grid.SetSolid(at(x, y + 1), true);
          grid.SetAdded(at(x, y + 1), true);
        }
        if (!grid.Solid(at(x + 1, y))) {
          grid.SetSolid(at(x + 1, y), true);
          grid.SetAdded(at(x + 1, y), true);
        }
      }
      // The interior test sees grown cells as solid. Clearing is deferred to the end, so one cell
      // being cleared cannot change its neighbours' tests.
      if (grid.Solid(at(x - 1, y)) && grid.Solid(at(x + 1, y)) && grid.Solid(at(x, y + 1)) &&
          grid.Solid(at(x, y - 1))) {
        interior.push_back(cell);
      }
    }
  }
  for (GridPoint cell : interior) grid.SetSolid(cell, false);
}

// Uses 300 random grids of 1 to 14 cells a side, with densities from 0.2 to 0.9, under both
// algorithms. The fixed seed 11 makes a failing grid repeat from run to run.
TEST(EdgeResolutionTest, RowByRowGivesWhatTheColumnByColumnVisitGives) {
  std::mt19937 random(11);
  for (int round = 0; round < 300; ++round) {
    const int width = std::uniform_int_distribution<int>(1, 14)(random);
    const int height = std::uniform_int_distribution<int>(1, 14)(random);
    const double density = std::uniform_real_distribution<double>(0.2, 0.9)(random);
    std::vector<std::string> rows(height, std::string(width, '.'));
    for (std::string& row : rows) {
      for (char& cell : row) cell = std::bernoulli_distribution(density)(random) ? '#' : '.';
    }
    for (EdgeAlgorithm algorithm : {EdgeAlgorithm::New, EdgeAlgorithm::Original}) {
      TraceGrid expected = GridOf(rows);
      ResolveColumnByColumn(expected, algorithm);
      TraceGrid actual = GridOf(rows);
      ResolveEdges(actual, algorithm);
      ASSERT_EQ(SolidRows(actual), SolidRows(expected)) << ::testing::PrintToString(rows);
    }
  }
}

}  // namespace
}  // namespace morvane
