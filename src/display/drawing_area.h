// DrawingArea: the editor's drawing surface as the core keeps it: the
// persistent image and what lies behind the shape.
#pragma once

#include <optional>

#include "display/composed_shape_cache.h"
#include "display/raster.h"
#include "display/region.h"

namespace morvane {

// The system colours the drawing area's background takes: after New, and
// around an opened form.
inline constexpr Colour kButtonFaceColour = 0x00F0F0F0;
inline constexpr Colour kApplicationWorkspaceColour = 0x00ABABAB;

struct DrawingArea {
  int InnerWidth = 0;   // pixels
  int InnerHeight = 0;
  Colour BackgroundColour = kButtonFaceColour;
  // Drawn unscaled from the top-left corner, under the shape.
  std::optional<Raster> BackgroundPicture;
  // What the screen shows when the area repaints.
  Raster PersistentImage;
  // In clipped preview: the only pixels of the area that stay visible. Empty
  // optional: the whole area shows.
  std::optional<Region> WindowRegion;
  // The shape last drawn, kept to draw the next one faster.
  ComposedShapeCache ComposedShape;

  // Clears the persistent image to the background colour and picture.
  void ClearImage();
  // No background picture, and the button-face colour behind the shape.
  void ClearBackground();
};

}  // namespace morvane
