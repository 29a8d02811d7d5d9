#include "tracer/edge_resolution.h"

namespace morvane {
namespace {

GridPoint At(int x, int y) { return {static_cast<int16_t>(x), static_cast<int16_t>(y)}; }

void ResolveCell(TraceGrid& grid, GridPoint cell, EdgeAlgorithm algorithm) {
  if (!grid.Solid(cell)) return;
  const TraceArea& area = grid.Area();
  if (cell.X == area.AreaLeft || cell.X == area.AreaRight || cell.Y == area.AreaTop ||
      cell.Y == area.AreaBottom) {
    grid.SetInterior(cell, false);
    return;
  }
  const GridPoint left = At(cell.X - 1, cell.Y);
  const GridPoint right = At(cell.X + 1, cell.Y);
  const GridPoint above = At(cell.X, cell.Y - 1);
  const GridPoint below = At(cell.X, cell.Y + 1);
  if (algorithm == EdgeAlgorithm::New && !grid.Added(cell)) {
    if (!grid.Solid(below) && grid.Solid(left) && !grid.Added(left)) {
      grid.SetSolid(below, true);
      grid.SetAdded(below, true);
    }
    if (!grid.Solid(right)) {
      grid.SetSolid(right, true);
      grid.SetAdded(right, true);
    }
  }
  if (grid.Solid(left) && grid.Solid(right) && grid.Solid(below) && grid.Solid(above)) {
    grid.SetInterior(cell, true);
  }
}

}  // namespace

void ResolveEdges(TraceGrid& grid, EdgeAlgorithm algorithm) {
  const TraceArea& area = grid.Area();
  grid.BeginWholeGridChange();
  for (int x = area.AreaLeft; x <= area.AreaRight; ++x) {
    for (int y = area.AreaTop; y <= area.AreaBottom; ++y) ResolveCell(grid, At(x, y), algorithm);
  }
  for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
    for (int x = area.AreaLeft; x <= area.AreaRight; ++x) {
      if (grid.Interior(At(x, y))) grid.SetSolid(At(x, y), false);
    }
  }
}

}  // namespace morvane
