#include "editing/corner_guides.h"

#include <algorithm>

#include "editing/drawing_geometry.h"

namespace morvane {

// Inverting figures: the previous guides are taken off (drawn once more on
// screen) only when the rounded-down corner point has changed.
bool CornerGuides::MoveTo(std::vector<OverlayFigure>& layer, int16_t left, int16_t top, double x,
                          double y, Colour pen) {
  const int16_t cornerX = RoundToInt16(x);
  const int16_t cornerY = RoundToInt16(y);
  if (Shown && cornerX == LastGuideX && cornerY == LastGuideY) return false;
  // A layer cleared without Forget has no guides left to take off.
  if (Shown) layer.resize(layer.size() - std::min(figureCount_, layer.size()));
  const size_t before = layer.size();
  layer.push_back({FigureKind::Line, left, cornerY, left, top, pen, true});
  layer.push_back({FigureKind::Line, left, top, cornerX, top, pen, true});
  // A corner of radius 0 has no arc.
  if (cornerX > left && cornerY > top) {
    layer.push_back(
        {FigureKind::CornerArc, left, top, 2 * cornerX - left, 2 * cornerY - top, pen, true});
  }
  figureCount_ = layer.size() - before;
  LastGuideX = cornerX;
  LastGuideY = cornerY;
  Shown = true;
  return true;
}

void CornerGuides::Forget() {
  Shown = false;
  LastGuideX = 0;
  figureCount_ = 0;
}

}  // namespace morvane
