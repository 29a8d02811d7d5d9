// The toolkit writers, one file each: the shape as code a Linux program
// includes to shape its window, or as a CSS clip path. Each takes a shape
// with at least one rectangle and gives the file's text, or a one-line
// refusal when the toolkit cannot hold the shape.
#pragma once

#include <string>

#include "shapefiles/toolkit_shape.h"
#include "support/expected.h"

namespace morvane {

using ToolkitWriterFunction = Expected<std::string> (*)(const ToolkitShape& shape);

// A C++17 header: NAME_region() gives a QRegion, NAME_apply(window) sets it
// as the window's mask.
Expected<std::string> WriteQtHeader(const ToolkitShape& shape);
// A C99 header, valid C++: NAME_region() gives a new cairo region,
// NAME_apply(window) sets a GTK 3 window's shape and input shape.
Expected<std::string> WriteGtk3Header(const ToolkitShape& shape);
// A C header: NAME_rects and NAME_count, and NAME_apply(display, window)
// setting the window's bounding and input shapes through the shape extension.
Expected<std::string> WriteX11Header(const ToolkitShape& shape);
// A C header: NAME_mask() gives an alpha mask surface, NAME_apply(window)
// sets it as an SDL 2 shaped window's shape.
Expected<std::string> WriteSdl2Header(const ToolkitShape& shape);
// A Python 3 module: region() gives a QRegion, apply(widget) sets it as the
// widget's mask; PySide6, PyQt6 or PyQt5, whichever imports first.
Expected<std::string> WritePyQtModule(const ToolkitShape& shape);
// A CSS rule .NAME clipping an element to the shape's outline.
Expected<std::string> WriteCssClipPath(const ToolkitShape& shape);

}  // namespace morvane
