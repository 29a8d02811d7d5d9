// Paints an opened form's outline and its controls' boxes into the picture
// that becomes the drawing area's background.
#pragma once

#include "display/raster.h"
#include "shapefiles/form_header_reader.h"

namespace morvane {

// A form larger than this on either side is drawn at this size: nothing
// the editor can show needs more, and a damaged header must not allocate
// gigabytes.
inline constexpr int kMaxFormPictureSide = 8192;

// Draws onto the area as clearing left it (its background colour and
// picture at its inner size). A form size resizes the picture and fills the
// form's box, all of it, with the button-face colour; a control's box is outlined with a dotted, inverting pen, its far corner
// included.
Raster PaintFormOutline(const FormHeader& header, Raster clearedArea);

}  // namespace morvane
