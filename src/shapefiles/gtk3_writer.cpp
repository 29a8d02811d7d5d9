// The shape as a GTK 3 header in C99 that C++ compilers take as well: the
// rectangles as one constant array, made a cairo region in one call.
#include "shapefiles/toolkit_code_text.h"
#include "shapefiles/toolkit_writers.h"

namespace morvane {
namespace {

constexpr std::string_view kHeader = R"code(/* The shape of "SOURCE" for GTK 3, written by Morvane.
 *
 * Include this header in a GTK 3 program, C99 or C++.
 * NAME_apply(window) sets the shape and the input shape of the window.
 *   GTK 3 applies a shape reliably when it runs after the window is realised
 *   (gtk_widget_realize) and before it is shown.
 * NAME_region() gives the shape as a new cairo region; the caller destroys it.
 * Coordinates are pixels from the window's top-left corner.
 */
#pragma once

#include <gtk/gtk.h>

/* x, y, width, height of each rectangle, top to bottom, then left to right. */
static const cairo_rectangle_int_t NAME_rects[] = {
ROWS};

static inline cairo_region_t *NAME_region(void)
{
    return cairo_region_create_rectangles(NAME_rects,
        (int)(sizeof NAME_rects / sizeof NAME_rects[0]));
}

static inline void NAME_apply(GtkWidget *window)
{
    cairo_region_t *region = NAME_region();
    gtk_widget_shape_combine_region(window, region);
    gtk_widget_input_shape_combine_region(window, region);
    cairo_region_destroy(region);
}
)code";

}  // namespace

Expected<std::string> WriteGtk3Header(const ToolkitShape& shape) {
  return FillTemplate(kHeader, {{"SOURCE", CommentSafe(shape.sourceName, CommentStyle::Block)},
                                {"NAME", shape.name},
                                {"ROWS", RectangleRows(shape.rectangles, "{", "}")}});
}

}  // namespace morvane
