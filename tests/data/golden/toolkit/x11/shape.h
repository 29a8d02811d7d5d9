/* The shape of "shape.pas" for X11, written by Morvane.
 *
 * Include this header in an Xlib program, C or C++, linked with libX11 and libXext.
 * shape_apply(display, window) sets the window's bounding and input shapes.
 * shape_rects holds the shape's shape_count rectangles, y-x banded.
 * Coordinates are pixels from the window's top-left corner; the X server
 * clips the shape to the window.
 */
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

/* x, y, width, height of each rectangle, top to bottom, then left to right. */
static const XRectangle shape_rects[] = {
    {-3, 0, 7, 2},
    {1, 2, 2, 3},
};
static const int shape_count = 2;

static inline void shape_apply(Display *display, Window window)
{
    XShapeCombineRectangles(display, window, ShapeBounding, 0, 0,
        (XRectangle *)shape_rects, shape_count, ShapeSet, YXBanded);
    XShapeCombineRectangles(display, window, ShapeInput, 0, 0,
        (XRectangle *)shape_rects, shape_count, ShapeSet, YXBanded);
}
