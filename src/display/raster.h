// Raster: the in-memory picture the editor paints into (the drawing area's
// persistent image), with the window system's fills, frames, lines and figures.
#pragma once

#include <cstdint>
#include <vector>

#include "display/region.h"

namespace morvane {

// 0x00BBGGRR: red in the low byte.
using Colour = uint32_t;

// Invert: every pixel drawn is inverted (its colour XOR 0xFFFFFF), whatever
// the pen colour, so drawing a figure twice removes it.
enum class PenMode { Copy, Invert };
// Dotted: every other pixel along the figure, starting with the first drawn.
enum class PenStyle { Solid, Dotted };

struct Pen {
  Colour colour = 0;
  PenMode mode = PenMode::Copy;
  PenStyle style = PenStyle::Solid;
};

// Every operation is clipped to the raster and safe for any coordinates;
// each figure draws each of its pixels exactly once.
class Raster {
 public:
  Raster();  // 0 x 0
  Raster(int width, int height, Colour fill);  // a negative size counts as 0

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Precondition: (x, y) inside the raster.
  Colour Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
  // Row-major, Width() x Height().
  const std::vector<Colour>& Pixels() const { return pixels_; }

  void Resize(int width, int height, Colour fill);  // the new content is all fill
  void Fill(Colour colour);
  void SetPixel(int x, int y, Colour colour);  // ignored outside the raster

  void FillRegion(const Region& region, Colour colour);
  // A frame one pixel wide and high: the region's pixels that have at least
  // one of their four side neighbours outside the region.
  void FrameRegion(const Region& region, Colour colour);
  void InvertRegion(const Region& region);

  // Bresenham's line from (x1, y1) towards (x2, y2), the end pixel left out.
  void DrawLine(int x1, int y1, int x2, int y2, const Pen& pen);
  // The outline of the box's pixels left..right-1, top..bottom-1, corners in
  // any order.
  void DrawBox(int left, int top, int right, int bottom, const Pen& pen);
  // The outline of the ellipse inscribed in the box: the frame of
  // Region::Ellipse(left, top, right, bottom). A dotted oval counts its
  // pixels clockwise from twelve o'clock, among those inside the raster.
  void DrawOval(int left, int top, int right, int bottom, const Pen& pen);
  // A circle of radius 2 pixels centred on (x, y).
  void DrawMarker(int x, int y, const Pen& pen);
  // The picture unscaled from the top-left corner, cut at the right and bottom.
  void DrawPicture(const Raster& picture);

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
  }
  bool Inside(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Draws one pixel of a figure with the pen; outside the raster ignored.
  void Plot(int64_t x, int64_t y, const Pen& pen);
  // The region's frame, as FrameRegion paints it, within the raster.
  Region VisibleFrame(const Region& region) const;
  template <typename SpanAction>
  void ForEachSpan(const Region& region, SpanAction action);

  int width_ = 0;
  int height_ = 0;
  std::vector<Colour> pixels_;
};

}  // namespace morvane
