#include "tracer/edge_resolution.h"

#include <gtest/gtest.h>

#include "fake_tracer_host.h"

namespace morvane {
namespace {

using testing::SolidRows;

// The rows as solid cells of a grid over exactly their area.
TraceGrid GridOf(const std::vector<std::string>& rows) {
  TraceGrid grid;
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
  EXPECT_TRUE(grid.Added({3, 1}));
  EXPECT_FALSE(grid.Added({2, 1}));
  grid.RestoreGrid();
  EXPECT_EQ(SolidRows(grid), (std::vector<std::string>{".....", "..#..", "....."}));
}

}  // namespace
}  // namespace morvane
