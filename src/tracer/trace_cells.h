// The cell helpers of the edge walk: neighbours in clockwise order from up,
// steps and their direction codes, all within the traced area.
#pragma once

#include "tracer/trace_grid.h"

namespace morvane {

// 1 up, 2 right, 3 down, 4 left; 0 for no step.
namespace DirectionCodes {
constexpr int Up = 1;
constexpr int Right = 2;
constexpr int Down = 3;
constexpr int Left = 4;
}  // namespace DirectionCodes

GridPoint StepUp(GridPoint p);
GridPoint StepDown(GridPoint p);
GridPoint StepLeft(GridPoint p);
GridPoint StepRight(GridPoint p);

// A diagonal step counts as its vertical part.
int DirectionCode(GridPoint step);
// Whether p lies on the area's edge on the side the code names.
bool AtAreaEdge(const TraceArea& area, GridPoint p, int code);

// The first solid neighbour of p among up, up-right, right, down-right, down,
// down-left, left and up-left, leaving out those beyond the area's edges;
// p itself when there is none.
GridPoint NextBoundaryCell(const TraceGrid& grid, GridPoint p);
// How many of those neighbours are solid.
int SolidNeighbourCount(const TraceGrid& grid, GridPoint p);
// neighbour − p, a diagonal taken as the axis step just before it in the
// neighbour order: up-right as up, down-right as right, down-left as down,
// up-left as left.
GridPoint UnitStep(GridPoint p, GridPoint neighbour);
// For an axis step, the step across it towards a solid cell beside p; the
// later of the two sides wins, (0, 0) when neither is solid.
GridPoint SideStep(const TraceGrid& grid, GridPoint p, GridPoint step);

}  // namespace morvane
