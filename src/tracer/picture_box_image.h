// The image the tracer reads: the loaded picture with the two extra columns
// and rows of background colour that take part in tracing.
#pragma once

#include "display/raster.h"

namespace morvane {

// The picture at the top-left, two columns on the right and two rows at the
// bottom in the background colour.
Raster PictureBoxImage(const Raster& picture, Colour background);

}  // namespace morvane
