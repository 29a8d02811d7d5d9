// The editor's display preferences that decide how the shape is painted.
#pragma once

#include <cstdint>

#include "display/raster.h"

namespace morvane {

struct DisplayPreferences {
  Colour ShapeColour = 255;        // red, the stored default
  Colour GridColour = 8421504;     // grey
  bool FilledShapes = true;        // false: outlined
  bool PreviewClipped = false;     // the shape clips the area instead of being painted
  bool GridOn = false;
  int16_t SnapSpacing = 0;         // no spacing chosen yet

  bool operator==(const DisplayPreferences&) const = default;
};

}  // namespace morvane
