// ScreenReader: what the zoom window reads of the screen: the pointer's
// position, the pixels around it, and the toolbar bands floating over it.
#pragma once

#include <cstdint>
#include <vector>

#include "display/raster.h"

namespace morvane {

struct ScreenPoint {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// A rectangle of screen pixels: Width x Height from (Left, Top).
struct ScreenRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const ScreenRect&) const = default;

  // The point lies inside, not on the edges.
  bool StrictlyContains(ScreenPoint point) const {
    return point.X > Left && point.Y > Top && int64_t{point.X} < int64_t{Left} + Width &&
           int64_t{point.Y} < int64_t{Top} + Height;
  }
};

class ScreenReader {
 public:
  virtual ~ScreenReader() = default;
  // The pointer's position in screen pixels.
  virtual ScreenPoint PointerPosition() = 0;
  // What the screen shows in area, as a raster of its size; pixels nothing
  // shows are black.
  virtual Raster ReadPixels(const ScreenRect& area) = 0;
  // The screen rectangles of the visible toolbar bands that float in windows
  // of their own.
  virtual std::vector<ScreenRect> FloatingBands() = 0;
};

}  // namespace morvane
