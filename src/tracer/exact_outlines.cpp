#include "tracer/exact_outlines.h"

namespace morvane {
namespace {

// Directions in clockwise order (y grows downwards): right, down (1), left, up.
constexpr int kRight = 0;
constexpr int kLeft = 2;
constexpr int kUp = 3;
constexpr int kStepX[] = {1, 0, -1, 0};
constexpr int kStepY[] = {0, 1, 0, -1};
// The cell ahead on the right of a corner, for each direction, as an offset
// from the corner (the cell at offset (0, 0) is the one below-right of it).
// The cell ahead on the left is the one ahead on the right after a left turn.
constexpr int kAheadRightX[] = {0, -1, -1, 0};
constexpr int kAheadRightY[] = {0, 0, -1, -1};

int TurnRight(int direction) { return (direction + 1) % 4; }
int TurnLeft(int direction) { return (direction + 3) % 4; }

}  // namespace

ExactCells& ExactOutlines::Begin(const TraceArea& area) {
  cells_.Reset(area);
  begun_ = true;
  scanX_ = 0;
  scanY_ = 0;
  return cells_;
}

bool ExactOutlines::FindUnwalkedEdge(int& x, int& y) {
  const TraceArea& area = cells_.Area();
  for (; scanY_ < area.Height(); ++scanY_, scanX_ = 0) {
    const int row = area.AreaTop + scanY_;
    const int found = cells_.FindUnwalkedTopEdge(area.AreaLeft + scanX_, row);
    if (found > area.AreaRight) continue;
    // The walk marks this edge: the next scan goes on past it.
    scanX_ = found - area.AreaLeft;
    x = found;
    y = row;
    return true;
  }
  return false;
}

bool ExactOutlines::Next(std::vector<PolyPoint>& points, OutlineKind& kind) {
  points.clear();
  int x = 0;
  int y = 0;
  if (!begun_ || !FindUnwalkedEdge(x, y)) return false;
  // The edge found is its loop's first in scan order, so the corner at its
  // left end is one where the loop turns: the walk starts one edge before it.
  if (cells_.Solid(x, y)) {
    kind = OutlineKind::Shape;
    WalkLoop(x, y + 1, kUp, points);
  } else {
    kind = OutlineKind::Hole;
    WalkLoop(x + 1, y, kLeft, points);
  }
  return true;
}

void ExactOutlines::WalkLoop(int startX, int startY, int startDirection, std::vector<PolyPoint>& points) {
  int x = startX;
  int y = startY;
  int direction = startDirection;
  do {
    if (direction == kRight) cells_.MarkTopEdgeWalked(x, y);
    if (direction == kLeft) cells_.MarkTopEdgeWalked(x - 1, y);
    x += kStepX[direction];
    y += kStepY[direction];
    // Solid cells stay on the right: turn right where the cell ahead on the
    // right is not solid (also where cells touch only at this corner), left
    // where the one ahead on the left is.
    const int left = TurnLeft(direction);
    int next = direction;
    if (!cells_.Solid(x + kAheadRightX[direction], y + kAheadRightY[direction])) {
      next = TurnRight(direction);
    } else if (cells_.Solid(x + kAheadRightX[left], y + kAheadRightY[left])) {
      next = left;
    }
    if (next != direction) points.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
    direction = next;
  } while (x != startX || y != startY || direction != startDirection);
}

}  // namespace morvane
