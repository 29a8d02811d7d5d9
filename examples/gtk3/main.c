/* A GTK 3 window in the shape drawn in Morvane. Write the header first:
 *   morvane-cli convert myshape.dat shape.h --kind gtk3 */
#include <gtk/gtk.h>

#include "shape.h"

/* The shape has no title bar to close it by: a click on it closes it. */
static gboolean close_on_click(GtkWidget *window, GdkEventButton *event, gpointer data) {
  (void)event;
  (void)data;
  gtk_widget_destroy(window);
  return TRUE;
}

/* The shape shows in one colour, as in the other examples. */
static void paint_windows_red(void) {
  GtkCssProvider *provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, "window { background: #c8102e; }", -1, NULL);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
}

int main(int argc, char *argv[]) {
  GtkWidget *window;
  cairo_region_t *region;
  cairo_rectangle_int_t extent;

  gtk_init(&argc, &argv);
  paint_windows_red();
  window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Morvane example");
  gtk_window_set_decorated(GTK_WINDOW(window), FALSE);

  /* The window reaches from (0, 0) to the shape's right and bottom edges. */
  region = shape_region();
  cairo_region_get_extents(region, &extent);
  cairo_region_destroy(region);
  gtk_window_set_default_size(GTK_WINDOW(window), MAX(1, extent.x + extent.width),
                              MAX(1, extent.y + extent.height));

  gtk_widget_add_events(window, GDK_BUTTON_PRESS_MASK);
  g_signal_connect(window, "button-press-event", G_CALLBACK(close_on_click), NULL);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);

  /* GTK 3 keeps a shape reliably when it is set after the window is
   * realised and before it is shown. */
  gtk_widget_realize(window);
  shape_apply(window);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
