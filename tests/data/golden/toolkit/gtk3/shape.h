/* The shape of "shape.pas" for GTK 3, written by Morvane.
 *
 * Include this header in a GTK 3 program, C99 or C++.
 * shape_apply(window) sets the shape and the input shape of the window.
 *   GTK 3 applies a shape reliably when it runs after the window is realised
 *   (gtk_widget_realize) and before it is shown.
 * shape_region() gives the shape as a new cairo region; the caller destroys it.
 * Coordinates are pixels from the window's top-left corner.
 */
#pragma once

#include <gtk/gtk.h>

/* x, y, width, height of each rectangle, top to bottom, then left to right. */
static const cairo_rectangle_int_t shape_rects[] = {
    {-3, 0, 7, 2},
    {1, 2, 2, 3},
};

static inline cairo_region_t *shape_region(void)
{
    return cairo_region_create_rectangles(shape_rects,
        (int)(sizeof shape_rects / sizeof shape_rects[0]));
}

static inline void shape_apply(GtkWidget *window)
{
    cairo_region_t *region = shape_region();
    gtk_widget_shape_combine_region(window, region);
    gtk_widget_input_shape_combine_region(window, region);
    cairo_region_destroy(region);
}
