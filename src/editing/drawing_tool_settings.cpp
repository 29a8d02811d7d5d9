/*
 * Snaps a pointer position to the shared grid, each axis separately, only while snapping is on.
 */
#include "editing/drawing_tool_settings.h"

#include "editing/drawing_geometry.h"

namespace morvane {

void SnapPosition(const DrawingToolSettings& settings, double& x, double& y) {
  if (!settings.SnapOn) return;
  x = SnapToGrid(x, settings.SnapSpacing);
  y = SnapToGrid(y, settings.SnapSpacing);
}

}  // namespace morvane
