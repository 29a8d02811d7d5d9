// The pixels that cross the picture module's table, as a Raster.
#pragma once

#include <cstddef>

#include "display/raster.h"
#include "platform/picture_module_abi.h"

namespace morvane {

inline Raster RasterOf(const MorvanePicture& picture) {
  Raster raster(picture.width, picture.height, 0);
  for (int y = 0; y < raster.Height(); ++y) {
    const uint32_t* row = picture.pixels + static_cast<size_t>(y) * raster.Width();
    for (int x = 0; x < raster.Width(); ++x) raster.SetPixel(x, y, row[x]);
  }
  return raster;
}

}  // namespace morvane
