// DrawingToolSettings: the tool states and preferences both mouse state
// machines (drawing and graphical editing) read, and the snapping they share.
#pragma once

#include <cstdint>

#include "display/raster.h"
#include "document/drawing_object.h"

namespace morvane {

enum class DrawingStyle { TwoClick, ClickDrag };

// The main window owns and updates these.
struct DrawingToolSettings {
  ObjectType CurrentObjectType = ObjectType::Rectangle;
  CombineMethod CurrentMethod = CombineMethod::Or;
  DrawingStyle Style = DrawingStyle::TwoClick;
  bool CenterCircles = false;  // ellipses from the centre; false: from the edges
  FillMode PolygonFill = FillMode::Alternate;  // new polygons' fill mode
  bool SnapOn = false;
  int16_t SnapSpacing = 0;
  Colour LineColour = 0;
  bool NoZoom = false;

  bool operator==(const DrawingToolSettings&) const = default;
};

// Moves (x, y) to the snap grid when snapping is on.
void SnapPosition(const DrawingToolSettings& settings, double& x, double& y);

}  // namespace morvane
