// GraphicalEditor's hover feedback and the figures it draws on the window:
// only transient figures, the shape itself is never recomposed here.
#include "editing/graphical_editor.h"

#include "editing/edit_figures.h"
#include "editing/edit_geometry.h"

namespace morvane {

// Hover wraps the shape's highlighting between ShowPosition, which sets mouseCaptured_, and
// FinishHover, which clears it again when the pointer is outside the area or over a floating
// window, so the flag reflects the latest hover; OverlayChanged then lets the view repaint the
// transient figures.
void GraphicalEditor::Hover(const DrawingObject& object, double x, double y) {
  hover_.ShowPosition(mouseCaptured_, x, y);
  // A polygon that has no points yet is hovered like a box.
  if (object.IsPolygon() && !object.PolyPoints.empty()) {
    HoverOverPolygon(object, x, y);
  } else {
    HoverOverBox(object, x, y);
  }
  hover_.FinishHover(mouseCaptured_, x, y);
  ports_.surface.OverlayChanged();
}

void GraphicalEditor::HoverOverPolygon(const DrawingObject& object, double x, double y) {
  const Colour pen = settings_.LineColour;
  // The flag is set again below only when a point lies under the pointer.
  hoverHighlight_ = false;
  // With five points and the pointer near point 2, points 0 and 1 get pen markers; point 2 gets a
  // highlight marker that, because DrawTransient ignores colour when matching, replaces any pen
  // marker already drawn at that place.
  const auto near = FirstPointNear(object.PolyPoints, x, y);
  // Markers up to the point under the pointer, which is highlighted.
  const size_t markers = near ? *near : object.PolyPoints.size();
  for (size_t i = 0; i < markers; ++i) {
    overlay_.DrawTransient(MarkerFigure(object.PolyPoints[i].X, object.PolyPoints[i].Y, pen));
  }
  if (near) {
    const PolyPoint& point = object.PolyPoints[*near];
    overlay_.DrawTransient(MarkerFigure(point.X, point.Y, highlightColour_));
    hoverHighlight_ = true;
    ShowAdjustHint();
    return;
  }
  if (IsInsidePolygon({x, y}, object.PolyPoints)) {
    // The outline is redrawn only when its state changes; outlineHighlighted_ records whether the
    // last outline drawn was in the highlight colour.
    if (!outlineHighlighted_) DrawPolygonOutline(highlightColour_);
    outlineHighlighted_ = true;
    ShowAdjustHint();
    return;
  }
  // Leaving the inside repaints the outline in pen once.
  if (outlineHighlighted_) DrawPolygonOutline(pen);
  outlineHighlighted_ = false;
  ports_.status.SetStatusText(EditTexts::kPointHint);
}

void GraphicalEditor::HoverOverBox(const DrawingObject& object, double x, double y) {
  const Colour pen = settings_.LineColour;
  const CornerBox box = OrderedBoxOf(object);
  const bool rounded = object.ObjectType == ObjectType::RoundedRectangle;
  if (rounded) overlay_.DrawTransient(CornerHandleFigure(object, pen));
  // Outside the margins, a pen box is drawn over the outline only if something was highlighted.
  if (!WithinGrabMargins(box, x, y)) {
    if (outlineHighlighted_ || hoverHighlight_) overlay_.DrawTransient(BoxFigure(box, pen));
    outlineHighlighted_ = false;
    ports_.status.SetStatusText(EditTexts::kOutsideHint);
    return;
  }
  // Recomputed from the sides and the handle below.
  hoverHighlight_ = false;
  const GrabZones sides = SidesAt(box, x, y);
  // The pen box covers earlier side highlights before the current sides are drawn over it.
  if (sides.AnySide()) overlay_.DrawTransient(BoxFigure(box, pen));
  // Each side in its grab band is highlighted, so near a corner two light at once, for example
  // Bottom and Right.
  const std::pair<bool, BoxSide> bands[] = {{sides.BottomSide, BoxSide::Bottom},
                                            {sides.TopSide, BoxSide::Top},
                                            {sides.RightSide, BoxSide::Right},
                                            {sides.LeftSide, BoxSide::Left}};
  for (const auto& [held, side] : bands) {
    if (!held) continue;
    overlay_.DrawTransient(SideFigure(box, side, highlightColour_));
    hoverHighlight_ = true;
  }
  const bool onHandle = InCornerHandleZone(object, x, y);
  if (onHandle) {
    overlay_.DrawTransient(BoxFigure(box, pen));
    overlay_.DrawTransient(CornerHandleFigure(object, highlightColour_));
    hoverHighlight_ = true;
  }
  // The whole box is highlighted only when no side or handle is under the pointer, and only once
  // until the flag is cleared.
  if (!hoverHighlight_ && !outlineHighlighted_) {
    overlay_.DrawTransient(BoxFigure(box, highlightColour_));
    outlineHighlighted_ = true;
  }
  ShowAdjustHint();
  if (onHandle) outlineHighlighted_ = false;
}

void GraphicalEditor::ShowAdjustHint() {
  // The hint follows the drawing style: ClickDrag gets the drag hint, and any other style gets the
  // two-click hint.
  ports_.status.SetStatusText(settings_.Style == DrawingStyle::ClickDrag ? EditTexts::kClickDragHint
                                                                         : EditTexts::kTwoClickHint);
}

// ---- the current object's figures ----

void GraphicalEditor::DrawEditMarker() {
  const DrawingObject* object = Current();
  // With no current object, nothing is drawn.
  if (object == nullptr) return;
  if (object->IsPolygon()) {
    DrawPolygonOutline(settings_.LineColour);
    return;
  }
  constexpr Colour kBlack = 0;
  overlay_.DrawTransient(BoxFigure(OrderedBoxOf(*object), kBlack));
  if (object->ObjectType == ObjectType::RoundedRectangle) {
    overlay_.DrawTransient(CornerHandleFigure(*object, settings_.LineColour));
  }
  // The preview box is laid over the same ordered box as the marker.
  ShowPreviewOverObject();
  ports_.surface.OverlayChanged();
}

void GraphicalEditor::DrawPolygonOutline(Colour colour) {
  const DrawingObject* object = Current();
  if (object == nullptr) return;
  // This is the free function of the same name, not a recursive call to this member.
  morvane::DrawPolygonOutline(overlay_, object->PolyPoints, colour);
  ports_.surface.OverlayChanged();
}

void GraphicalEditor::ShowPreviewOverObject() {
  const DrawingObject* object = Current();
  if (object == nullptr) return;
  const CornerBox box = OrderedBoxOf(*object);
  // For a box with Left == Right == 10, SetBox still gives a width of 1.
  overlay_.Preview.SetBox(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
}

}  // namespace morvane
