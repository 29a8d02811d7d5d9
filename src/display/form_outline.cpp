#include "display/form_outline.h"

#include <algorithm>
#include <cstdint>

#include "display/drawing_area.h"
#include "display/region.h"

namespace morvane {
namespace {

int ClampSide(int64_t side) { return static_cast<int>(std::clamp<int64_t>(side, 0, kMaxFormPictureSide)); }

// The picture at a new size, what was drawn kept at the top-left.
Raster Resized(const Raster& picture, int width, int height, Colour backgroundColour) {
  Raster resized(width, height, backgroundColour);
  resized.DrawPicture(picture);
  return resized;
}

}  // namespace

Raster PaintFormOutline(const FormHeader& header, int areaWidth, int areaHeight,
                        Colour backgroundColour) {
  Raster picture(ClampSide(areaWidth), ClampSide(areaHeight), backgroundColour);
  const Pen controlPen{0, PenMode::Invert, PenStyle::Dotted};
  for (const FormOutlineStep& step : header.steps) {
    if (step.kind == FormOutlineStep::Kind::FormSize) {
      const int width = ClampSide(step.Right);
      const int height = ClampSide(step.Bottom);
      picture = Resized(picture, width, height, backgroundColour);
      picture.FillRegion(Region::Rectangle(0, 0, width, height), kButtonFaceColour);
      continue;
    }
    // The box is drawn from corner to corner, both included.
    picture.DrawBox(step.Left, step.Top, static_cast<int>(std::min<int64_t>(int64_t{step.Right} + 1, INT32_MAX)),
                    static_cast<int>(std::min<int64_t>(int64_t{step.Bottom} + 1, INT32_MAX)),
                    controlPen);
  }
  return picture;
}

}  // namespace morvane
