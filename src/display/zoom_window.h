// ZoomWindow: the zoom window's state: its placement and inner size, and its
// image: the screen around the pointer magnified, with a cross-hair on the
// pointer's pixel and, on request, a grid around every magnified pixel.
#pragma once

#include <cstdint>

#include "display/raster.h"
#include "ports/screen_reader.h"

namespace morvane {

// How the screen is magnified: the factor (2 to 9), and the grid's colour
// when the grid is on.
struct ZoomLook {
  int Factor = 2;
  bool Grid = false;
  Colour GridColour = 0;
};

// The screen pixels magnified around pointer into an image of innerWidth x
// innerHeight: each size divided by the factor, and the origin half of that
// to the left and above, taken to the nearest integer, halves to even.
ScreenRect ZoomSourceRect(ScreenPoint pointer, int innerWidth, int innerHeight, int factor);

// The zoom level (factor less 2) a double click moves to: factor 2 follows 9.
inline int16_t NextZoomLevel(int16_t level) {
  return static_cast<int16_t>(level < 7 ? level + 1 : 0);
}

class ZoomWindow {
 public:
  // The inner size in pixels, which the image has.
  int16_t Wdth = 0;
  int16_t Hght = 0;
  // The outer position and size in screen pixels.
  int32_t ZWLeft = 0;
  int32_t ZWTop = 0;
  int32_t ZWWidth = 0;
  int32_t ZWHeight = 0;
  // The zoom window is the active window.
  bool ZoomFocus = false;

  const Raster& Image() const { return image_; }
  ScreenRect Outer() const { return {ZWLeft, ZWTop, ZWWidth, ZWHeight}; }

  // The window took a new size: the image starts empty at the inner size.
  void Resize(const ScreenRect& outer, int innerWidth, int innerHeight);
  void Move(int32_t left, int32_t top);
  // Empties the image to the window's background.
  void Clear();
  // Magnifies the screen around the pointer into the image (columns and
  // rows beyond the magnified source keep what they had), then the grid
  // and the cross-hair.
  void Update(ScreenReader& screen, const ZoomLook& look);

 private:
  void Magnify(const Raster& source, int factor);
  void DrawZoomGrid(int factor, Colour colour);

  Raster image_;
};

}  // namespace morvane
