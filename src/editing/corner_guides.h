// CornerGuides: the inverting guides that show the corner of a rounded
// rectangle while its size is chosen, in drawing and in edit mode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/raster.h"
#include "editing/overlay.h"

namespace morvane {

class CornerGuides {
 public:
  // Shows the guides of the corner point (x, y), rounded down already, of
  // the box whose top-left corner is (left, top), as the last figures of the
  // gesture layer. The previous guides go first, and nothing changes when
  // the corner point is the one shown. True when the layer changed.
  bool MoveTo(std::vector<OverlayFigure>& layer, int16_t left, int16_t top, double x, double y,
              Colour pen);
  // No guides are shown (a corner phase begins, or the layer was cleared).
  void Forget();

  int16_t LastGuideX = 0;
  int16_t LastGuideY = 0;
  bool Shown = false;  // the guides of (LastGuideX, LastGuideY) are drawn

 private:
  size_t figureCount_ = 0;  // the guides: the last figures of the gesture layer
};

}  // namespace morvane
