// Bitmap export: the shape as a picture of exactly its extent, rendered
// off-screen the way Redraw paints the drawing area.
#pragma once

#include <cstdint>

#include "display/display_preferences.h"
#include "display/drawing_area.h"
#include "document/shape_document.h"
#include "ports/picture_files.h"
#include "ports/user_dialogs.h"
#include "support/expected.h"

namespace morvane {

// Larger pictures are refused before anything is allocated: a shape's extent
// can reach 32,767 pixels a side, several gigabytes of image.
inline constexpr int64_t kMaxExportPixels = 100'000'000;

// A picture of width x height pixels painted as Redraw paints the area
// (its background colour and picture, the shape unless in clipped preview,
// the grid dots) into an area of its own, so the window's area stays as it
// is. Refused with a message when it has no pixels or is too large.
Expected<Raster> RenderShapeBitmap(const DrawingObjectList& objects,
                                   const DisplayPreferences& preferences,
                                   const DrawingArea& background, int width, int height);

// "ExportBitmap": asks for a file, renders the shape's extent and writes it,
// a BMP or, for a ".png" name, a PNG. A refusal or a failed write is told
// to the user; cancelling the dialog changes nothing.
void ExportShapeBitmap(ShapeDocument& document, const DisplayPreferences& preferences,
                       const DrawingArea& area, UserDialogs& dialogs, PictureFiles& pictures);

}  // namespace morvane
