// Picture files for a Raster: saving it as a bitmap or PNG, and loading a
// background picture, through Qt's image codecs.
#pragma once

#include <string>

#include "display/raster.h"
#include "support/expected.h"

namespace morvane {

// Writes the raster as a 24-bit BMP or a PNG, chosen by the path's extension
// (".bmp" or ".png", any case), atomically: a failure leaves any old file as
// it was. The failure names the file and the reason.
Status SaveRasterImage(const Raster& raster, const std::string& path);

// Any picture Qt reads, as a Raster; the failure names the file and the reason.
Expected<Raster> LoadRasterImage(const std::string& path);

}  // namespace morvane
