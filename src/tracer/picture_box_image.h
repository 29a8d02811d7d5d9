// The image the tracer reads: the loaded picture with the two extra columns
// and rows of background colour that take part in tracing.
#pragma once

#include "display/raster.h"

namespace morvane {

// A wider or taller picture is refused rather than cropped: its cells and
// their exclusive corners must stay 16-bit values.
inline constexpr int kLargestTracedPictureSide = 32766;

// The picture at the top-left, two columns on the right and two rows at the
// bottom in the background colour.
Raster PictureBoxImage(const Raster& picture, Colour background);

}  // namespace morvane
