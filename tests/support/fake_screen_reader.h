// FakeScreenReader: a screen for tests: a picture laid at the screen's
// origin, the pointer where the test puts it, and the floating bands it lists.
#pragma once

#include <vector>

#include "ports/screen_reader.h"

namespace morvane::testing {

class FakeScreenReader : public ScreenReader {
 public:
  Raster desktop;  // from (0, 0); black beyond it
  ScreenPoint pointer;
  std::vector<ScreenRect> floatingBands;
  std::vector<ScreenRect> reads;

  ScreenPoint PointerPosition() override { return pointer; }
  Raster ReadPixels(const ScreenRect& area) override {
    reads.push_back(area);
    Raster pixels(area.Width, area.Height, 0);
    for (int y = 0; y < area.Height; ++y) {
      for (int x = 0; x < area.Width; ++x) {
        const int screenX = area.Left + x;
        const int screenY = area.Top + y;
        const bool shown = screenX >= 0 && screenY >= 0 && screenX < desktop.Width() &&
                           screenY < desktop.Height();
        if (shown) pixels.SetPixel(x, y, desktop.Pixel(screenX, screenY));
      }
    }
    return pixels;
  }
  std::vector<ScreenRect> FloatingBands() override { return floatingBands; }
};

}  // namespace morvane::testing
