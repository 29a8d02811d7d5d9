#include "tracer/exact_outlines.h"

#include <cstring>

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

// Whether the top edge of a cell with this byte, below one with `above`,
// bounds the solid cells and is not yet walked: in bit 0 of each byte.
uint64_t UnwalkedEdges(uint64_t cells, uint64_t above) {
  constexpr uint64_t kBit0 = 0x0101010101010101ull;
  static_assert(TraceGrid::kSolid == 1 && TraceGrid::kTopEdgeWalked == 128);
  return (cells ^ above) & ~(cells >> 7) & kBit0;
}

// The first cell from `from` up to `end` (excluded) whose top edge bounds
// the solid cells unwalked, or end; eight cells a step. Above the first row
// lies nothing solid (above is null).
size_t SkipToUnwalkedEdge(const uint8_t* row, const uint8_t* above, size_t from, size_t end) {
  size_t index = from;
  while (index + 8 <= end) {
    uint64_t cells;
    uint64_t cellsAbove = 0;
    std::memcpy(&cells, row + index, sizeof cells);
    if (above != nullptr) std::memcpy(&cellsAbove, above + index, sizeof cellsAbove);
    if (UnwalkedEdges(cells, cellsAbove) != 0) break;
    index += 8;
  }
  for (; index < end; ++index) {
    if (UnwalkedEdges(row[index], above != nullptr ? above[index] : 0) != 0) break;
  }
  return index;
}

}  // namespace

void ExactOutlines::Begin(TraceGrid& grid) {
  grid_ = &grid;
  area_ = grid.Area();
  scanX_ = 0;
  scanY_ = 0;
}

void ExactOutlines::MarkTopEdgeWalked(int x, int y) {
  // The bottom edge of the last row is no cell's top edge; no scan meets it.
  if (y > area_.AreaBottom) return;
  grid_->MarkTopEdgeWalked({static_cast<int16_t>(x), static_cast<int16_t>(y)});
}

bool ExactOutlines::FindUnwalkedEdge(int& x, int& y) {
  const size_t width = static_cast<size_t>(area_.Width());
  for (; scanY_ < area_.Height(); ++scanY_, scanX_ = 0) {
    const int row = area_.AreaTop + scanY_;
    const uint8_t* above = scanY_ == 0 ? nullptr : grid_->CellRow(row - 1);
    const size_t found = SkipToUnwalkedEdge(grid_->CellRow(row), above, scanX_, width);
    if (found == width) continue;
    // The walk marks this edge: the next scan goes on past it.
    scanX_ = static_cast<int>(found);
    x = area_.AreaLeft + scanX_;
    y = row;
    return true;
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
