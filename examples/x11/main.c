/* An X11 window in the shape drawn in Morvane, with Xlib and the shape
 * extension. Write the header first:
 *   morvane-cli convert myshape.dat shape.h --kind x11 */
#include <X11/Xlib.h>
#include <stdio.h>

#include "shape.h"

/* The hint by which window managers leave a window without a frame. */
static void ask_for_no_frame(Display *display, Window window) {
  const long hints[5] = {2 /* decorations given */, 0, 0 /* none */, 0, 0};
  Atom motif_hints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(display, window, motif_hints, motif_hints, 32, PropModeReplace,
                  (const unsigned char *)hints, 5);
}

int main(void) {
  Display *display = XOpenDisplay(NULL);
  int event_base, error_base, i;
  unsigned int width = 1, height = 1;
  Window window;
  XEvent event;

  if (!display) {
    fprintf(stderr, "Cannot open the X display.\n");
    return 1;
  }
  if (!XShapeQueryExtension(display, &event_base, &error_base)) {
    fprintf(stderr, "The X server has no shape extension.\n");
    return 1;
  }

  /* The window reaches from (0, 0) to the shape's right and bottom edges. */
  for (i = 0; i < shape_count; ++i) {
    const int right = shape_rects[i].x + shape_rects[i].width;
    const int bottom = shape_rects[i].y + shape_rects[i].height;
    if (right > (int)width) width = (unsigned int)right;
    if (bottom > (int)height) height = (unsigned int)bottom;
  }
  window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, width, height, 0, 0,
                               0xC8102E);
  XStoreName(display, window, "Morvane example");
  ask_for_no_frame(display, window);
  shape_apply(display, window);

  /* The shape has no title bar to close it by: a click on it closes it. */
  XSelectInput(display, window, ButtonPressMask);
  XMapWindow(display, window);
  do {
    XNextEvent(display, &event);
  } while (event.type != ButtonPress);
  XCloseDisplay(display);
  return 0;
}
