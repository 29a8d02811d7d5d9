/*
 * Magnifies the screen around the pointer. Update asks ZoomSourceRect for the screen rectangle
 * centred on the pointer that fills the inner size at the factor, reads it, and enlarges it into
 * blocks with Magnify. It then overlays an optional grid and a cross-hair. Resize sets the inner
 * size Wdth and Hght that Update and the grid read, and sizes the image to match.
 */
#include "display/zoom_window.h"

#include <algorithm>
#include <cmath>

#include "display/drawing_area.h"

namespace morvane {
namespace {

// The window's own colours: its background, and the cross-hair's pen.
constexpr Colour kZoomBackground = kButtonFaceColour;
constexpr Colour kCrossHairColour = 0x000000;

int32_t NearestEven(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

}  // namespace

// nearbyint rounds halves to even in the default mode. For example, pointer (100, 50) with inner
// 200 x 100 at factor 4 gives left 75, top 37.5 → 38, and size 50 x 25.
ScreenRect ZoomSourceRect(ScreenPoint pointer, int innerWidth, int innerHeight, int factor) {
  const double scale = factor;
  return {NearestEven(pointer.X - innerWidth / (2 * scale)),
          NearestEven(pointer.Y - innerHeight / (2 * scale)), NearestEven(innerWidth / scale),
          NearestEven(innerHeight / scale)};
}

void ZoomWindow::Resize(const ScreenRect& outer, int innerWidth, int innerHeight) {
  Move(outer.Left, outer.Top);
  ZWWidth = outer.Width;
  ZWHeight = outer.Height;
  // The size is clamped into the int16 range, so a negative size becomes 0.
  Wdth = static_cast<int16_t>(std::clamp(innerWidth, 0, int{INT16_MAX}));
  Hght = static_cast<int16_t>(std::clamp(innerHeight, 0, int{INT16_MAX}));
  image_.Resize(Wdth, Hght, kZoomBackground);
}

void ZoomWindow::Move(int32_t left, int32_t top) {
  ZWLeft = left;
  ZWTop = top;
}

void ZoomWindow::Clear() { image_.Fill(kZoomBackground); }

void ZoomWindow::Update(ScreenReader& screen, const ZoomLook& look) {
  // A factor below 1 is taken as 1, so ZoomSourceRect never divides by zero.
  const int factor = std::max(look.Factor, 1);
  const ScreenRect source = ZoomSourceRect(screen.PointerPosition(), Wdth, Hght, factor);
  if (source.Width > 0 && source.Height > 0) Magnify(screen.ReadPixels(source), factor);
  if (look.Grid) DrawZoomGrid(factor, look.GridColour);
  const Pen pen{kCrossHairColour};
  // Halving before scaling puts the line on the centre pixel's block: width 25 at factor 4 gives
  // 12 * 4 = 48.
  const int crossX = source.Width / 2 * factor;
  const int crossY = source.Height / 2 * factor;
  image_.DrawLine(crossX, 0, crossX, Hght, pen);
  image_.DrawLine(0, crossY, Wdth, crossY, pen);
}

// Each source pixel becomes a factor x factor block from the top-left corner.
void ZoomWindow::Magnify(const Raster& source, int factor) {
  // Clamped to the image, so a read larger than the window writes no pixel past it.
  const int width = std::min(source.Width() * factor, image_.Width());
  const int height = std::min(source.Height() * factor, image_.Height());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image_.SetPixel(x, y, source.Pixel(x / factor, y / factor));
  }
}

// A line above and left of every magnified pixel, and one past the last.
void ZoomWindow::DrawZoomGrid(int factor, Colour colour) {
  const Pen pen{colour};
  for (int y = 0; y <= Hght; y += factor) image_.DrawLine(0, y, Wdth, y, pen);
  for (int x = 0; x <= Wdth; x += factor) image_.DrawLine(x, 0, x, Hght, pen);
}

}  // namespace morvane
