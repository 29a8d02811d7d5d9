// Reads an example's shape back from the X server: waits for the mapped,
// shaped top-level window titled "Morvane example", reads its bounding
// shape (and input shape) and compares each, as a set of pixels, with the
// region morvane-cli rects gives for the shape file.
//
//   window_shape_probe CLI SHAPE [--input] [--from-origin] [--clipped-to-window]
//
// --input: the input shape must hold the same pixels too. --from-origin:
// only the part at x and y of 0 or more is expected (a mask image starts
// at (0, 0)). --clipped-to-window: the bounding shape is expected cut to the
// window's rectangle, as the toolkit sets it (the server shows no more of
// it anyway). Exit code 0 when every shape matches, 1 otherwise.
// Before Xlib, whose macro Status would rename the project's Status type.
#include "examples/pixel_sets.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace morvane::testing {
namespace {

constexpr std::string_view kTitle = "Morvane example";
// A toolkit's first start on a busy machine (Python loading Qt) is slow.
constexpr auto kLongestWait = std::chrono::seconds(40);
// A shape must read the same twice this far apart before it counts, so a
// toolkit that shapes in steps is not caught halfway.
constexpr auto kSettleTime = std::chrono::milliseconds(150);

// Windows may vanish between the listing and the questions about them.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

std::string TitleOf(Display* display, Window window) {
  const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, netName, 0, 256, False, utf8, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr && type == utf8) {
    title.assign(reinterpret_cast<const char*>(data), count);
  }
  if (data != nullptr) XFree(data);
  if (!title.empty()) return title;
  char* name = nullptr;
  if (XFetchName(display, window, &name) && name != nullptr) {
    title = name;
    XFree(name);
  }
  return title;
}

bool IsShapedAndShown(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
    return false;
  }
  Bool boundingShaped = False;
  Bool clipShaped = False;
  int x = 0, y = 0, clipX = 0, clipY = 0;
  unsigned int width = 0, height = 0, clipWidth = 0, clipHeight = 0;
  return XShapeQueryExtents(display, window, &boundingShaped, &x, &y, &width, &height,
                            &clipShaped, &clipX, &clipY, &clipWidth, &clipHeight) &&
         boundingShaped;
}

std::optional<Window> FindExampleWindow(Display* display) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    return std::nullopt;
  }
  std::optional<Window> found;
  for (unsigned int index = 0; index < count && !found; ++index) {
    if (TitleOf(display, children[index]) == kTitle && IsShapedAndShown(display, children[index])) {
      found = children[index];
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

// kind is ShapeBounding or ShapeInput.
Region ShapeOf(Display* display, Window window, int kind) {
  int count = 0;
  int ordering = 0;
  XRectangle* rectangles = XShapeGetRectangles(display, window, kind, &count, &ordering);
  std::vector<RegionRect> pixels;
  for (int index = 0; index < count; ++index) {
    const XRectangle& r = rectangles[index];
    pixels.push_back({r.x, r.y, r.x + r.width, r.y + r.height});
  }
  if (rectangles != nullptr) XFree(rectangles);
  return Region::FromRectangles(pixels);
}

struct WindowShapes {
  Region bounding;
  Region input;
  Region inside;  // the window's own rectangle
  bool operator==(const WindowShapes&) const = default;
};

Region RectangleOf(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return Region();
  return Region::Rectangle(0, 0, attributes.width, attributes.height);
}

// The shapes of the example's window once they hold still, or nothing when
// no such window came in time.
std::optional<WindowShapes> SettledShapes(Display* display) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
  std::optional<WindowShapes> previous;
  while (std::chrono::steady_clock::now() < deadline) {
    std::optional<WindowShapes> current;
    if (const std::optional<Window> window = FindExampleWindow(display)) {
      current = WindowShapes{ShapeOf(display, *window, ShapeBounding),
                             ShapeOf(display, *window, ShapeInput),
                             RectangleOf(display, *window)};
    }
    if (current && current == previous) return current;
    previous = current;
    std::this_thread::sleep_for(kSettleTime);
  }
  return std::nullopt;
}

// Prints the difference, if any; true when there is none.
bool Matches(const char* what, const Region& expected, const Region& actual) {
  const std::string difference = PixelDifference(expected, actual);
  if (difference.empty()) return true;
  std::fprintf(stderr, "The window's %s shape is not the shape file's region: %s\n", what,
               difference.c_str());
  return false;
}

struct ProbeOptions {
  bool checkInput = false;
  bool fromOrigin = false;
  bool clippedToWindow = false;
};

int Probe(const std::string& cli, const std::string& shapeFile, const ProbeOptions& options) {
  Expected<Region> expected = RegionOfRects(cli, shapeFile);
  if (!expected) {
    std::fprintf(stderr, "%s\n", expected.message().c_str());
    return 1;
  }
  if (options.fromOrigin) *expected = PartFromOrigin(*expected);

  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "Cannot open the X display.\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  const std::optional<WindowShapes> shapes = SettledShapes(display);
  XCloseDisplay(display);
  if (!shapes) {
    std::fprintf(stderr, "No shaped window titled \"%s\" was shown.\n", kTitle.data());
    return 1;
  }
  const Region expectedBounding =
      options.clippedToWindow ? Region::Combine(*expected, shapes->inside, CombineMode::And)
                              : *expected;
  const bool boundingMatches = Matches("bounding", expectedBounding, shapes->bounding);
  const bool inputMatches = !options.checkInput || Matches("input", *expected, shapes->input);
  return boundingMatches && inputMatches ? 0 : 1;
}

}  // namespace
}  // namespace morvane::testing

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s CLI SHAPE [--input] [--from-origin] [--clipped-to-window]\n",
                 argv[0]);
    return 2;
  }
  morvane::testing::ProbeOptions options;
  for (int index = 3; index < argc; ++index) {
    const std::string_view option = argv[index];
    if (option == "--input") {
      options.checkInput = true;
    } else if (option == "--from-origin") {
      options.fromOrigin = true;
    } else if (option == "--clipped-to-window") {
      options.clippedToWindow = true;
    } else {
      std::fprintf(stderr, "%s: unknown option %s\n", argv[0], argv[index]);
      return 2;
    }
  }
  return morvane::testing::Probe(argv[1], argv[2], options);
}
