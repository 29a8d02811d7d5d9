/*
 * Looks at a cell's eight neighbours in one fixed clockwise order from up, skipping any that lie
 * across an area edge. It also converts between steps and direction codes. kNeighbours and
 * SolidNeighbour give NextBoundaryCell and SolidNeighbourCount the same order and edge rules.
 * UnitStep and SideStep reduce a step to an axis and find the solid side beside it.
 */
#include "tracer/trace_cells.h"

#include <array>

namespace morvane {
namespace {

struct Neighbour {
  GridPoint step;
  // The area edges p must not lie on for the neighbour to be looked at.
  int firstSide;
  int secondSide;
};

// AtAreaEdge answers false for code 0, so a straight neighbour is checked against one edge only.
constexpr int kNoSide = 0;

// Clockwise from up.
constexpr std::array<Neighbour, 8> kNeighbours = {{
    {{0, -1}, DirectionCodes::Up, kNoSide},
    {{1, -1}, DirectionCodes::Up, DirectionCodes::Right},
    {{1, 0}, DirectionCodes::Right, kNoSide},
    {{1, 1}, DirectionCodes::Right, DirectionCodes::Down},
    {{0, 1}, DirectionCodes::Down, kNoSide},
    {{-1, 1}, DirectionCodes::Down, DirectionCodes::Left},
    {{-1, 0}, DirectionCodes::Left, kNoSide},
    {{-1, -1}, DirectionCodes::Left, DirectionCodes::Up},
}};

bool SolidNeighbour(const TraceGrid& grid, GridPoint p, const Neighbour& neighbour) {
  const TraceArea& area = grid.Area();
  // Checking the edges first keeps p + step inside the area, as Solid requires. A diagonal needs
  // both edges clear: from a cell on the top edge, none of up, up-right or up-left is looked at.
  if (AtAreaEdge(area, p, neighbour.firstSide) || AtAreaEdge(area, p, neighbour.secondSide)) return false;
  return grid.Solid(p + neighbour.step);
}

}  // namespace

GridPoint StepUp(GridPoint p) { return p + GridPoint{0, -1}; }
GridPoint StepDown(GridPoint p) { return p + GridPoint{0, 1}; }
GridPoint StepLeft(GridPoint p) { return p + GridPoint{-1, 0}; }
GridPoint StepRight(GridPoint p) { return p + GridPoint{1, 0}; }

int DirectionCode(GridPoint step) {
  // Y is tested before X, so (1, -1) gives Up and (-1, 1) gives Down; a step of (0, 0) gives 0.
  if (step.Y == -1) return DirectionCodes::Up;
  if (step.Y == 1) return DirectionCodes::Down;
  if (step.X == 1) return DirectionCodes::Right;
  if (step.X == -1) return DirectionCodes::Left;
  return 0;
}

bool AtAreaEdge(const TraceArea& area, GridPoint p, int code) {
  switch (code) {
    case DirectionCodes::Up: return p.Y == area.AreaTop;
    case DirectionCodes::Right: return p.X == area.AreaRight;
    case DirectionCodes::Down: return p.Y == area.AreaBottom;
    case DirectionCodes::Left: return p.X == area.AreaLeft;
    default: return false;
  }
}

GridPoint NextBoundaryCell(const TraceGrid& grid, GridPoint p) {
  for (const Neighbour& neighbour : kNeighbours) {
    if (SolidNeighbour(grid, p, neighbour)) return p + neighbour.step;
  }
  // A caller tells that no solid neighbour exists by comparing the result with p.
  return p;
}

int SolidNeighbourCount(const TraceGrid& grid, GridPoint p) {
  int count = 0;
  for (const Neighbour& neighbour : kNeighbours) count += SolidNeighbour(grid, p, neighbour) ? 1 : 0;
  return count;
}

GridPoint UnitStep(GridPoint p, GridPoint neighbour) {
  const GridPoint step = neighbour - p;
  // Any other step is taken as a diagonal: (1, -1) gives (0, -1), (1, 1) gives (1, 0), (-1, 1)
  // gives (0, 1) and (-1, -1) gives (-1, 0).
  if (step.X == 0 || step.Y == 0) return step;
  if (step.Y == -1) return step.X == 1 ? GridPoint{0, -1} : GridPoint{-1, 0};
  return step.X == 1 ? GridPoint{1, 0} : GridPoint{0, 1};
}

GridPoint SideStep(const TraceGrid& grid, GridPoint p, GridPoint step) {
  const TraceArea& area = grid.Area();
  GridPoint side{0, 0};
  // A vertical step looks left and right, a horizontal one up and down. With both sides of a
  // vertical step solid, (-1, 0) is returned.
  if (step.X == 0) {
    if (!AtAreaEdge(area, p, DirectionCodes::Right) && grid.Solid(StepRight(p))) side = {1, 0};
    if (!AtAreaEdge(area, p, DirectionCodes::Left) && grid.Solid(StepLeft(p))) side = {-1, 0};
    return side;
  }
  if (!AtAreaEdge(area, p, DirectionCodes::Up) && grid.Solid(StepUp(p))) side = {0, -1};
  if (!AtAreaEdge(area, p, DirectionCodes::Down) && grid.Solid(StepDown(p))) side = {0, 1};
  return side;
}

}  // namespace morvane
