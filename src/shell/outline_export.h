// "ExportOutline": the composed shape's outline written as an SVG file, for
// drawing programs and web pages.
#pragma once

#include <string_view>

#include "display/raster.h"
#include "document/drawing_object.h"
#include "ports/user_dialogs.h"

namespace morvane {

inline constexpr std::string_view kOutlineExportTitle = "Export Outline";
inline constexpr std::string_view kOutlineExportFilter = "SVG Files (*.svg)|*.svg";
inline constexpr std::string_view kOutlineExportEmpty =
    "The shape is empty: there is no outline to export.";

// Refuses an empty shape with a message, otherwise asks for a file and
// writes the outline filled in the shape colour there, atomically. A failed
// write is told to the user; cancelling the dialog changes nothing.
void ExportShapeOutline(const DrawingObjectList& shape, Colour shapeColour, UserDialogs& dialogs);

}  // namespace morvane
