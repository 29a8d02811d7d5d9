// The shape as an SDL 2 header: an alpha mask painted from one constant
// array of rectangles. A shaped SDL window is exactly the mask's size, from
// its corner to the shape's right and bottom edges, so only the part at x
// and y of 0 or more can show.
#include <algorithm>

#include "shapefiles/toolkit_code_text.h"
#include "shapefiles/toolkit_writers.h"

namespace morvane {
namespace {

constexpr std::string_view kNothingToShowMessage =
    "The shape has no pixel at x and y of 0 or more: an SDL window cannot show it.";

constexpr std::string_view kHeader = R"code(/* The shape of "SOURCE" for SDL 2, written by Morvane.
 *
 * Include this header in an SDL 2 program, C or C++.
 * NAME_apply(window) sets the shape of a window made by SDL_CreateShapedWindow
 *   exactly WIDTH by HEIGHT pixels, and returns SDL_SetWindowShape's result.
 * NAME_mask() gives the shape as a new ARGB8888 surface, alpha 255 inside and
 *   0 outside; the caller frees it.
 * Coordinates are pixels from the window's top-left corner; what lies above or
 * left of it is left out.
 * Set SDL_HINT_FRAMEBUFFER_ACCELERATION to "0" before SDL_Init if the program
 *   draws with SDL_GetWindowSurface: otherwise SDL makes the window anew at the
 *   first call and the shape is lost.
 */
#pragma once

#include <SDL.h>

/* x, y, width, height of each rectangle, top to bottom, then left to right. */
static const SDL_Rect NAME_rects[] = {
ROWS};

static inline SDL_Surface *NAME_mask(void)
{
    SDL_Surface *mask = SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
    if (mask == NULL)
        return NULL;
    SDL_FillRect(mask, NULL, 0);
    SDL_FillRects(mask, NAME_rects, (int)(sizeof NAME_rects / sizeof NAME_rects[0]), 0xFFFFFFFF);
    return mask;
}

static inline int NAME_apply(SDL_Window *window)
{
    SDL_Surface *mask = NAME_mask();
    SDL_WindowShapeMode mode;
    int result;
    mode.mode = ShapeModeBinarizeAlpha;
    mode.parameters.binarizationCutoff = 128;
    /* Without a mask (out of memory) SDL refuses the call itself. */
    result = SDL_SetWindowShape(window, mask, &mode);
    SDL_FreeSurface(mask);
    return result;
}
)code";

// The rectangles cut at x = 0 and y = 0; those wholly beyond are left out.
std::vector<ToolkitRectangle> VisiblePart(const std::vector<ToolkitRectangle>& rectangles) {
  std::vector<ToolkitRectangle> visible;
  for (const ToolkitRectangle& r : rectangles) {
    const int32_t left = std::max(r.x, 0);
    const int32_t top = std::max(r.y, 0);
    const int32_t right = r.x + r.width;
    const int32_t bottom = r.y + r.height;
    if (right > left && bottom > top) visible.push_back({left, top, right - left, bottom - top});
  }
  return visible;
}

}  // namespace

Expected<std::string> WriteSdl2Header(const ToolkitShape& shape) {
  const std::vector<ToolkitRectangle> visible = VisiblePart(shape.rectangles);
  if (visible.empty()) return Failure{std::string(kNothingToShowMessage)};
  int32_t right = 0;
  int32_t bottom = 0;
  for (const ToolkitRectangle& r : shape.rectangles) {
    right = std::max(right, r.x + r.width);
    bottom = std::max(bottom, r.y + r.height);
  }
  return FillTemplate(kHeader, {{"SOURCE", CommentSafe(shape.sourceName, CommentStyle::Block)},
                                {"NAME", shape.name},
                                {"ROWS", RectangleRows(visible, "{", "}")},
                                {"WIDTH", std::to_string(right)},
                                {"HEIGHT", std::to_string(bottom)}});
}

}  // namespace morvane
