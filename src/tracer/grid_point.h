// GridPoint and TraceArea: cell positions of the tracer's grid and the
// rectangle of cells being traced.
#pragma once

#include <algorithm>
#include <cstdint>

namespace morvane {

// A cell position in pixels of the picture box, (0, 0) at its top-left pixel.
// As a step, (0, 0) stands for no step.
struct GridPoint {
  int16_t X = 0;
  int16_t Y = 0;
  bool operator==(const GridPoint&) const = default;
};

inline GridPoint operator+(GridPoint a, GridPoint b) {
  return {static_cast<int16_t>(a.X + b.X), static_cast<int16_t>(a.Y + b.Y)};
}
inline GridPoint operator-(GridPoint a, GridPoint b) {
  return {static_cast<int16_t>(a.X - b.X), static_cast<int16_t>(a.Y - b.Y)};
}

// Inclusive bounds; right below left (or bottom above top) holds no cells.
struct TraceArea {
  int16_t AreaLeft = 0;
  int16_t AreaTop = 0;
  int16_t AreaRight = -1;
  int16_t AreaBottom = -1;

  int Width() const { return std::max(0, AreaRight - AreaLeft + 1); }
  int Height() const { return std::max(0, AreaBottom - AreaTop + 1); }
  bool Contains(GridPoint p) const {
    return p.X >= AreaLeft && p.X <= AreaRight && p.Y >= AreaTop && p.Y <= AreaBottom;
  }
  bool operator==(const TraceArea&) const = default;
};

}  // namespace morvane
