/*
 * Builds the overlay figures the editor draws: box outlines and single sides shifted one pixel up
 * and left, point markers as figures that start and end on one point, and closed polygon outlines
 * sent edge by edge to the overlay through DrawTransient.
 */
#include "editing/edit_figures.h"

#include "editing/edit_geometry.h"

namespace morvane {

OverlayFigure BoxFigure(const CornerBox& box, Colour colour) {
  return {FigureKind::Box, box.Left - 1, box.Top - 1, box.Right - 1, box.Bottom - 1, colour, false};
}

OverlayFigure SideFigure(const CornerBox& box, BoxSide side, Colour colour) {
  const int left = box.Left - 1;
  const int top = box.Top - 1;
  const int right = box.Right - 1;
  const int bottom = box.Bottom - 1;
  switch (side) {
    case BoxSide::Bottom:
      return {FigureKind::Line, left, bottom, right, bottom, colour, false};
    case BoxSide::Top:
      return {FigureKind::Line, left, top, right, top, colour, false};
    case BoxSide::Right:
      return {FigureKind::Line, right, top, right, bottom, colour, false};
    case BoxSide::Left:
      break;
  }
  // Left, and any value outside the four sides, gives the left side line.
  return {FigureKind::Line, left, top, left, bottom, colour, false};
}

OverlayFigure MarkerFigure(int x, int y, Colour colour) {
  return {FigureKind::Marker, x, y, x, y, colour, false};
}

OverlayFigure CornerHandleFigure(const DrawingObject& object, Colour colour) {
  const Position handle = CornerHandleOf(object);
  return MarkerFigure(static_cast<int>(handle.X), static_cast<int>(handle.Y), colour);
}

void DrawPolygonOutline(DrawingOverlay& overlay, const std::vector<PolyPoint>& points,
                        Colour colour) {
  // An empty list draws nothing, so the modulo never divides by zero; a single point gives a
  // zero-length edge onto itself plus its marker.
  for (size_t i = 0; i < points.size(); ++i) {
    const PolyPoint& from = points[i];
    // The last point pairs with index 0, which closes the outline.
    const PolyPoint& to = points[(i + 1) % points.size()];
    overlay.DrawTransient({FigureKind::Line, from.X, from.Y, to.X, to.Y, colour, false});
    overlay.DrawTransient(MarkerFigure(to.X, to.Y, colour));
  }
}

}  // namespace morvane
