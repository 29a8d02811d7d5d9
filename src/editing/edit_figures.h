// The figures graphical editing draws on the window: object boxes, single
// sides, point markers and polygon outlines, where the editor places them.
#pragma once

#include <vector>

#include "document/drawing_object.h"
#include "editing/drawing_geometry.h"
#include "editing/overlay.h"

namespace morvane {

enum class BoxSide { Bottom, Top, Right, Left };

// Boxes are drawn one pixel up and left of the object's edges.
OverlayFigure BoxFigure(const CornerBox& box, Colour colour);
OverlayFigure SideFigure(const CornerBox& box, BoxSide side, Colour colour);
OverlayFigure MarkerFigure(int x, int y, Colour colour);
// The rounded rectangle's corner handle, as a point marker.
OverlayFigure CornerHandleFigure(const DrawingObject& object, Colour colour);
// Every edge and a marker on every point: edge 1-2, marker on 2, ..., edge
// last-first, marker on 1.
void DrawPolygonOutline(DrawingOverlay& overlay, const std::vector<PolyPoint>& points,
                        Colour colour);

}  // namespace morvane
