#include "tracer/exact_outlines.h"

#include <cstring>

namespace morvane {
namespace {

// Directions in clockwise order (y grows downwards): right, down, left, up.
constexpr int kRight = 0;
constexpr int kDown = 1;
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

// The first position from `from` up to `end` (excluded) where the two rows
// differ in the solid bit, or end; eight cells a step through equal stretches.
size_t SkipEqualSolid(const uint8_t* row, const uint8_t* above, size_t from, size_t end) {
  const uint64_t solidInEveryByte = 0x0101010101010101ull * TraceGrid::kSolid;
  size_t index = from;
  while (index + 8 <= end) {
    uint64_t cells;
    uint64_t cellsAbove;
    std::memcpy(&cells, row + index, sizeof cells);
    std::memcpy(&cellsAbove, above + index, sizeof cellsAbove);
    if (((cells ^ cellsAbove) & solidInEveryByte) != 0) break;
    index += 8;
  }
  while (index < end && ((row[index] ^ above[index]) & TraceGrid::kSolid) == 0) ++index;
  return index;
}

}  // namespace

void ExactOutlines::Begin(const TraceGrid& grid) {
  grid_ = &grid;
  area_ = grid.Area();
  const size_t cells = static_cast<size_t>(area_.Width()) * static_cast<size_t>(area_.Height());
  walkedTopEdges_.assign((cells + 63) / 64, 0);
  scanX_ = 0;
  scanY_ = 0;
}

bool ExactOutlines::Solid(int x, int y) const {
  if (x < area_.AreaLeft || x > area_.AreaRight || y < area_.AreaTop || y > area_.AreaBottom) return false;
  return (grid_->CellRow(y)[x - area_.AreaLeft] & TraceGrid::kSolid) != 0;
}

bool ExactOutlines::TopEdgeWalked(int x, int y) const {
  const size_t bit = static_cast<size_t>(y - area_.AreaTop) * static_cast<size_t>(area_.Width()) +
                     static_cast<size_t>(x - area_.AreaLeft);
  return (walkedTopEdges_[bit / 64] >> (bit % 64) & 1) != 0;
}

void ExactOutlines::MarkTopEdgeWalked(int x, int y) {
  // The bottom edge of the last row is no cell's top edge; no scan meets it.
  if (y > area_.AreaBottom) return;
  const size_t bit = static_cast<size_t>(y - area_.AreaTop) * static_cast<size_t>(area_.Width()) +
                     static_cast<size_t>(x - area_.AreaLeft);
  walkedTopEdges_[bit / 64] |= uint64_t{1} << (bit % 64);
}

bool ExactOutlines::FindUnwalkedEdge(int& x, int& y) {
  const size_t width = static_cast<size_t>(area_.Width());
  for (; scanY_ < area_.Height(); ++scanY_, scanX_ = 0) {
    const int row = area_.AreaTop + scanY_;
    const uint8_t* cells = grid_->CellRow(row);
    for (;;) {
      // Above the first row lies nothing solid.
      const size_t found = scanY_ == 0 ? SkipCellsWithout(cells, scanX_, width, TraceGrid::kSolid)
                                       : SkipEqualSolid(cells, grid_->CellRow(row - 1), scanX_, width);
      if (found == width) break;
      scanX_ = static_cast<int>(found);
      x = area_.AreaLeft + scanX_;
      y = row;
      if (!TopEdgeWalked(x, y)) return true;
      ++scanX_;
    }
  }
  return false;
}

bool ExactOutlines::Next(std::vector<PolyPoint>& points, OutlineKind& kind) {
  points.clear();
  int x = 0;
  int y = 0;
  if (grid_ == nullptr || !FindUnwalkedEdge(x, y)) return false;
  // The edge found is its loop's first in scan order, so the corner at its
  // left end is one where the loop turns: the walk starts one edge before it.
  if (Solid(x, y)) {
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
    if (direction == kRight) MarkTopEdgeWalked(x, y);
    if (direction == kLeft) MarkTopEdgeWalked(x - 1, y);
    x += kStepX[direction];
    y += kStepY[direction];
    // Solid cells stay on the right: turn right where the cell ahead on the
    // right is not solid (also where cells touch only at this corner), left
    // where the one ahead on the left is.
    const int left = TurnLeft(direction);
    int next = direction;
    if (!Solid(x + kAheadRightX[direction], y + kAheadRightY[direction])) {
      next = TurnRight(direction);
    } else if (Solid(x + kAheadRightX[left], y + kAheadRightY[left])) {
      next = left;
    }
    if (next != direction) points.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
    direction = next;
  } while (x != startX || y != startY || direction != startDirection);
}

}  // namespace morvane
