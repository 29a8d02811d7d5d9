// The shape as an X11 header: the rectangles as one constant XRectangle
// array, handed to the shape extension already y-x banded.
#include <cstdint>
#include <limits>

#include "shapefiles/toolkit_code_text.h"
#include "shapefiles/toolkit_writers.h"

namespace morvane {
namespace {

// The bounding shape is what shows, the input shape what takes the pointer:
// two kinds of shape, so two calls.
constexpr std::string_view kHeader = R"code(/* The shape of "SOURCE" for X11, written by Morvane.
 *
 * Include this header in an Xlib program, C or C++, linked with libX11 and libXext.
 * NAME_apply(display, window) sets the window's bounding and input shapes.
 * NAME_rects holds the shape's NAME_count rectangles, y-x banded.
 * Coordinates are pixels from the window's top-left corner; the X server
 * clips the shape to the window.
 */
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

/* x, y, width, height of each rectangle, top to bottom, then left to right. */
static const XRectangle NAME_rects[] = {
ROWS};
static const int NAME_count = COUNT;

static inline void NAME_apply(Display *display, Window window)
{
    XShapeCombineRectangles(display, window, ShapeBounding, 0, 0,
        (XRectangle *)NAME_rects, NAME_count, ShapeSet, YXBanded);
    XShapeCombineRectangles(display, window, ShapeInput, 0, 0,
        (XRectangle *)NAME_rects, NAME_count, ShapeSet, YXBanded);
}
)code";

// XRectangle holds x and y as short, width and height as unsigned short.
bool FitsXRectangle(const ToolkitRectangle& r) {
  const auto fitsShort = [](int32_t value) {
    return value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max();
  };
  return fitsShort(r.x) && fitsShort(r.y) && r.width <= std::numeric_limits<uint16_t>::max() &&
         r.height <= std::numeric_limits<uint16_t>::max();
}

std::string OutOfRangeMessage(const ToolkitRectangle& r) {
  return "The shape's rectangle at x " + std::to_string(r.x) + ", y " + std::to_string(r.y) + ", " +
         std::to_string(r.width) + " by " + std::to_string(r.height) +
         " pixels, is beyond what an X11 rectangle holds (x and y from -32768 to 32767, width "
         "and height up to 65535).";
}

}  // namespace

Expected<std::string> WriteX11Header(const ToolkitShape& shape) {
  for (const ToolkitRectangle& r : shape.rectangles) {
    if (!FitsXRectangle(r)) return Failure{OutOfRangeMessage(r)};
  }
  return FillTemplate(kHeader, {{"SOURCE", CommentSafe(shape.sourceName, CommentStyle::Block)},
                                {"NAME", shape.name},
                                {"ROWS", RectangleRows(shape.rectangles, "{", "}")},
                                {"COUNT", std::to_string(shape.rectangles.size())}});
}

}  // namespace morvane
