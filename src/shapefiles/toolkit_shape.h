// A composed shape as the toolkit writers take it: plain data (a name, the
// source file's name, rectangles and the outline path), so that writing code
// for Qt, GTK, X11, SDL, Python or CSS needs no region code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/expected.h"

namespace morvane {

// x, y, width and height: what QRect, cairo_rectangle_int_t, XRectangle and
// SDL_Rect take.
struct ToolkitRectangle {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const ToolkitRectangle&) const = default;
};

struct ToolkitShape {
  std::string name;        // an identifier, as ToolkitShapeName makes it
  std::string sourceName;  // the shape's file, shown in the opening comment
  // The composed region, y-x banded as the window system keeps regions:
  // sorted by top, then left; rectangles of one band share top and height
  // and never touch.
  std::vector<ToolkitRectangle> rectangles;
  // The region's boundary as SVG path data, filled even-odd.
  std::string outlinePath;
};

// The identifier a file's names start with: the base name of path without
// its extension, each character other than an ASCII letter, digit or "_"
// made "_", and "_" put before a leading digit; "shape" when nothing is left.
std::string ToolkitShapeName(std::string_view path);

}  // namespace morvane
