// BlankScreen: a black screen with the pointer at its origin, where there is
// no screen to read (morvane-cli's player).
#pragma once

#include <vector>

#include "ports/screen_reader.h"

namespace morvane {

class BlankScreen : public ScreenReader {
 public:
  ScreenPoint PointerPosition() override { return {}; }
  Raster ReadPixels(const ScreenRect& area) override {
    return Raster(area.Width, area.Height, 0);
  }
  std::vector<ScreenRect> FloatingBands() override { return {}; }
};

}  // namespace morvane
