#include "display/form_outline.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "display/drawing_area.h"

namespace morvane {
namespace {

int ClampSide(int64_t side) { return static_cast<int>(std::clamp<int64_t>(side, 0, kMaxFormPictureSide)); }

}  // namespace

Raster PaintFormOutline(const FormHeader& header, Raster clearedArea) {
  Raster picture = std::move(clearedArea);
  const Pen controlPen{0, PenMode::Invert, PenStyle::Dotted};
  for (const FormOutlineStep& step : header.steps) {
    if (step.kind == FormOutlineStep::Kind::FormSize) {
      // The area takes the form's size and the fill covers all of it.
      picture = Raster(ClampSide(step.Right), ClampSide(step.Bottom), kButtonFaceColour);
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
