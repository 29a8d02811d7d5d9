/*
 * Turns pointer presses, moves and releases into edits of the session's current object. A press
 * finds what it took hold of with FindGrabZones and keeps it in grab_, while phase_ follows the
 * gesture through Idle, Pressed, Armed and ArmedPressed. Armed moves drag a preview box, corner
 * guides or the polygon's points, and the ending release writes the result into the object and
 * notifies the document, or with the right button leaves it as it was. savedPolyPoints_, filled by
 * RememberPolygonPoints, is the base each polygon move starts from and what a cancel puts back.
 * Escape replays a right press and release.
 */
#include "editing/graphical_editor.h"

#include <algorithm>
#include <cmath>

#include "editing/drawing_geometry.h"
#include "editing/edit_figures.h"
#include "editing/edit_geometry.h"

namespace morvane {

GraphicalEditor::GraphicalEditor(ShapeDocument& document, const DrawingToolSettings& settings,
                                 const Colour& highlightColour, const DrawingArea& area,
                                 EditSession& session, DrawingToolsPorts ports,
                                 EditModeHost& editHost, EventPump& events)
    : document_(document),
      settings_(settings),
      highlightColour_(highlightColour),
      session_(session),
      ports_(ports),
      editHost_(editHost),
      events_(events),
      hover_(area, settings, ports) {}

// ---- press ----

void GraphicalEditor::MouseDown(const PointerEvent& event) {
  // Nothing may change the shape while it is being written.
  if (document_.SaveInProgress) return;
  const DrawingObject* object = Current();
  if (object == nullptr) return;
  MarkUnsaved(document_);
  // Marks the press as pending; MouseUp ignores releases without one and, when armed, returns to
  // Armed before ending the adjustment.
  phase_ = Armed() ? EditPhase::ArmedPressed : EditPhase::Pressed;
  double x = event.X;
  double y = event.Y;
  // Snapping applies only while armed, and a whole move snaps its offset.
  if (Armed() && !MovesWhole()) SnapPosition(settings_, x, y);
  // A press while armed starts nothing; only its release acts.
  if (event.Button == MouseButton::Left && !Armed()) GrabAt(*object, x, y);
  // Taken after any snapping, and SelectsAnotherObject compares it with the release's raw
  // position, so only a release at the same point counts as a click.
  downPoint_ = {RoundToInt16(x), RoundToInt16(y)};
}

void GraphicalEditor::GrabAt(const DrawingObject& object, double x, double y) {
  ClearSelections();
  overlay_.Preview.Visible = false;
  const GrabZones grab = FindGrabZones(object, x, y);
  // For a polygon, Point -1 grabs the whole outline and n grabs point n; a press that found
  // neither leaves grab_ as it was.
  if (object.IsPolygon()) {
    if (grab.Point == -1) {
      grab_ = GrabbedPolygon{};
    } else if (grab.Point > 0) {
      grab_ = GrabbedPoint{grab.Point};
    }
    outlineHighlighted_ = false;
  } else if (grab.CornerHandle) {
    GrabCornerHandle(object);
  } else if (grab.Any()) {
    if (grab.Whole) {
      grab_ = GrabbedBox{};
    } else {
      grab_ = GrabbedSides{grab.LeftSide, grab.RightSide, grab.TopSide, grab.BottomSide};
    }
    ShowPreviewOverObject();
    overlay_.PreviewColour = settings_.LineColour;
    overlay_.Preview.Form =
        object.ObjectType == ObjectType::Ellipse ? PreviewForm::Oval : PreviewForm::Rectangle;
    overlay_.Preview.Visible = true;
  }
  // Kept for whole moves; ArmedPosition and MovePolygonPoints measure the pointer's offset from
  // it, and MovePreview the box's distance from it.
  if (MovesWhole()) {
    grabX_ = RoundToInt16(x);
    grabY_ = RoundToInt16(y);
  }
  // Click-and-drag style arms at the press itself; two-click style arms at the release, in
  // ReleaseInHover.
  if (settings_.Style == DrawingStyle::ClickDrag && Grabbed()) Arm();
  ports_.surface.OverlayChanged();
}

void GraphicalEditor::GrabCornerHandle(const DrawingObject& object) {
  grab_ = GrabbedCorner{};
  guides_.Forget();
  // A repaint takes the highlights off before the box is inverted.
  overlay_.Transient.clear();
  const CornerBox box = OrderedBoxOf(object);
  overlay_.GestureLayer.push_back(
      {FigureKind::Box, box.Left, box.Top, box.Right, box.Bottom, settings_.LineColour, true});
}

// ---- move ----

void GraphicalEditor::MouseMove(const PointerEvent& event) {
  if (document_.SaveInProgress) return;
  DrawingObject* object = Current();
  if (object == nullptr) return;
  if (!Armed()) {
    Hover(*object, event.X, event.Y);
    return;
  }
  // Read by EndCornerAdjustment to tell a drag of the handle from a click on it; Arm sets it back
  // to false.
  movedWhileArmed_ = true;
  double x = 0;
  double y = 0;
  ArmedPosition(event, x, y);
  if (MovesWhole()) ports_.status.SetStatusText(EditTexts::kAxisHint);
  if (CornerGrabbed()) {
    MoveCorner(*object, event, x, y);
  } else {
    ports_.readout.SetReadout(FormatPosition(x, y), ReadoutImage::CoOrdinates);
    if (object->IsPolygon()) {
      MovePolygonPoints(*object, x, y);
    } else {
      MovePreview(*object, x, y);
    }
  }
  ports_.zoom.UpdateZoomWindow();
  ports_.surface.OverlayChanged();
}

// The pointer's position as an armed adjustment takes it: snapped, held at
// 0, and for a whole move kept to one axis with Shift, its offset snapped.
void GraphicalEditor::ArmedPosition(const PointerEvent& event, double& x, double& y) const {
  x = event.X;
  y = event.Y;
  if (!MovesWhole()) SnapPosition(settings_, x, y);
  x = std::max(x, 0.0);
  y = std::max(y, 0.0);
  if (!MovesWhole()) return;
  if (event.ShiftHeld()) ConstrainToAxis(x, y, grabX_, grabY_);
  // Example: grab (100, 50) and pointer (130, 40) give offset (30, -10); SnapPosition treats the
  // offset as a point, and the result is added back to the grab point.
  double offsetX = x - grabX_;
  double offsetY = y - grabY_;
  SnapPosition(settings_, offsetX, offsetY);
  x = grabX_ + offsetX;
  y = grabY_ + offsetY;
}

void GraphicalEditor::MoveCorner(const DrawingObject& object, const PointerEvent& event,
                                 double x, double y) {
  const CornerBox box = OrderedBoxOf(object);
  ConstrainCornerPoint(x, y, box, event.ShiftHeld());
  guides_.MoveTo(overlay_.GestureLayer, box.Left, box.Top, x, y, settings_.LineColour);
  // The readout is the corner size from the box's top-left: a box at (20, 10) and point (35, 18)
  // read (15, 8), the values EndCornerAdjustment stores.
  ports_.readout.SetReadout(FormatPosition(x - box.Left, y - box.Top), ReadoutImage::Radius);
}

// The document's polygon follows at once; only its outline is drawn until
// the release tells the edit, which recomposes the shape.
void GraphicalEditor::MovePolygonPoints(DrawingObject& object, double x, double y) {
  // Each move starts again from the saved points, so offsets do not add up across moves: grab (10,
  // 10) and pointer (15, 12) shift every saved point by (5, 2).
  std::vector<PolyPoint> points = savedPolyPoints_;
  if (std::holds_alternative<GrabbedPolygon>(grab_)) {
    for (PolyPoint& point : points) {
      point = {RoundToInt16(point.X + x - grabX_), RoundToInt16(point.Y + y - grabY_)};
    }
  } else if (const auto* grabbed = std::get_if<GrabbedPoint>(&grab_)) {
    const auto index = static_cast<size_t>(grabbed->number - 1);
    if (index < points.size()) points[index] = {RoundToInt16(x), RoundToInt16(y)};
  }
  object.PolyPoints = std::move(points);
  overlay_.Transient.clear();
  DrawPolygonOutline(settings_.LineColour);
}

// Only the preview box moves; a side dragged across the opposite one flips it.
void GraphicalEditor::MovePreview(const DrawingObject& object, double x, double y) {
  const CornerBox box = OrderedBoxOf(object);
  const PreviewBox& preview = overlay_.Preview;
  double left = preview.Left;
  double top = preview.Top;
  double width = preview.Width;
  double height = preview.Height;
  // A side grab keeps the opposite side of the object's box fixed: with left 20 and right 80, the
  // left side dragged to 100 gives left 80 and width 20.
  if (const auto* sides = std::get_if<GrabbedSides>(&grab_)) {
    if (sides->left) {
      width = std::abs(box.Right - x);
      left = std::min<double>(box.Right, x);
    }
    if (sides->right) {
      width = std::abs(x - box.Left);
      left = std::min<double>(box.Left, x);
    }
    if (sides->top) {
      height = std::abs(box.Bottom - y);
      top = std::min<double>(box.Bottom, y);
    }
    if (sides->bottom) {
      height = std::abs(y - box.Top);
      top = std::min<double>(box.Top, y);
    }
  } else if (std::holds_alternative<GrabbedBox>(grab_)) {
    // The box keeps its distance from the grab point: a grab at x 50 on a box at left 20 puts left
    // at 40 for a pointer at 70; width and height stay.
    left = x - (grabX_ - box.Left);
    top = y - (grabY_ - box.Top);
  }
  overlay_.Preview.SetBox(left, top, width, height);
}

void GraphicalEditor::PointerLeft() {
  // An armed adjustment holds the mouse until it ends.
  if (Armed()) return;
  hover_.ShowPointerLeft(mouseCaptured_);
}

// ---- release ----

void GraphicalEditor::MouseUp(const PointerEvent& event) {
  if (document_.SaveInProgress || !PressPending()) return;
  // The pending press ends here, before any of the early returns below.
  phase_ = Armed() ? EditPhase::Armed : EditPhase::Idle;
  DrawingObject* object = Current();
  if (object == nullptr) return;
  if (SelectsAnotherObject(event)) return;
  if (!Armed()) {
    ReleaseInHover(*object, event);
    return;
  }
  double x = 0;
  double y = 0;
  ArmedPosition(event, x, y);
  if (CornerGrabbed()) ConstrainCornerPoint(x, y, OrderedBoxOf(*object), event.ShiftHeld());
  EndAdjustment(*object, event, x, y);
}

// A click on another object selects it; Shift cycles through every object
// under the point in list order, the current one included.
bool GraphicalEditor::SelectsAnotherObject(const PointerEvent& event) {
  if (event.X != downPoint_.X || event.Y != downPoint_.Y) return false;
  if (event.Button != MouseButton::Left) return false;
  if (Armed() && settings_.Style != DrawingStyle::ClickDrag) return false;
  const DrawingObjectList& objects = document_.DrawingObjects;
  const size_t count = objects.size();
  const auto current = static_cast<size_t>(session_.CurrentIndex());
  // The search starts after the current object and wraps: with 4 objects and the third current, it
  // tries 4, 1 and 2, never the current one itself.
  for (size_t step = 1; step < count; ++step) {
    const size_t index = (current - 1 + step) % count + 1;
    if (!HitTestObject(*objects[index - 1], downPoint_.X, downPoint_.Y)) continue;
    // Without Shift a click that still hits the current object keeps it; with Shift the next hit
    // is taken, which steps through overlapping objects.
    if (!event.ShiftHeld() && HitTestObject(*Current(), downPoint_.X, downPoint_.Y)) return false;
    Disarm();
    ClearSelections();
    editHost_.SelectObject(static_cast<int16_t>(index));
    return true;
  }
  return false;
}

void GraphicalEditor::ReleaseInHover(DrawingObject& object, const PointerEvent& event) {
  if (event.Button == MouseButton::Right) {
    // A right release on a polygon with nothing grabbed adds or removes a point; other right
    // releases do nothing.
    if (object.IsPolygon() && !Grabbed()) AddOrRemovePoint(object, event);
    return;
  }
  // In click-and-drag style a press that grabbed nothing ends with nothing
  // changed; in two-click style only the left button arms.
  if (settings_.Style == DrawingStyle::ClickDrag) {
    EndAdjustment(object, event, event.X, event.Y);
    return;
  }
  if (event.Button == MouseButton::Left && Grabbed()) Arm();
}

void GraphicalEditor::AddOrRemovePoint(DrawingObject& object, const PointerEvent& event) {
  std::vector<PolyPoint>& points = object.PolyPoints;
  const PolyPoint added{RoundToInt16(event.X), RoundToInt16(event.Y)};
  // A click within 4 pixels of a point removes the first such point even when the polygon is full;
  // only adding is refused at kMaxPolygonPoints.
  if (const auto near = FirstPointNear(points, event.X, event.Y)) {
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(*near));
  } else if (points.size() >= static_cast<size_t>(kMaxPolygonPoints)) {
    editHost_.ShowWarning(kPolygonFullMessage);
    return;
  } else if (points.empty()) {
    points.push_back(added);
  } else {
    InsertPolygonPoint(points, added);
  }
  editHost_.ShowEditedObject();
}

// ---- ending an adjustment ----

void GraphicalEditor::EndAdjustment(DrawingObject& object, const PointerEvent& event, double x,
                                    double y) {
  // The right button cancels; CancelAdjustment relies on this by sending a right click.
  const bool cancelled = event.Button == MouseButton::Right;
  const bool grabbed = Grabbed();
  Disarm();
  // A release whose press grabbed nothing applies nothing.
  if (!grabbed) {
    ShowPreviewOverObject();
  } else if (object.IsPolygon()) {
    EndPolygonAdjustment(object, cancelled);
  } else if (CornerGrabbed()) {
    EndCornerAdjustment(object, cancelled, x, y);
  } else {
    EndBoxAdjustment(object, cancelled);
  }
  ClearSelections();
  ports_.surface.OverlayChanged();
}

void GraphicalEditor::EndPolygonAdjustment(DrawingObject& object, bool cancelled) {
  // Moves already wrote the points into the object, so a cancel puts the saved ones back; the
  // method is set either way.
  if (cancelled) object.PolyPoints = savedPolyPoints_;
  object.Method = settings_.CurrentMethod;
  editHost_.ShowEditedObject();
  ClearSelections();
}

void GraphicalEditor::EndCornerAdjustment(DrawingObject& object, bool cancelled, double x,
                                          double y) {
  ClearSelections();
  // A click on the handle without a move keeps the corner it had; only the
  // guides go.
  if (!cancelled && movedWhileArmed_) {
    const CornerBox box = OrderedBoxOf(object);
    object.RoundedRectX = RoundToInt16(x - box.Left);
    object.RoundedRectY = RoundToInt16(y - box.Top);
    object.Method = settings_.CurrentMethod;
    TellEdited();
  } else {
    // Without a change nothing is notified; the figures are cleared and the area redrawn instead.
    ClearFigures();
    ports_.repaint.Redraw();
  }
  outlineHighlighted_ = false;
  DrawEditMarker();
}

void GraphicalEditor::EndBoxAdjustment(DrawingObject& object, bool cancelled) {
  const PreviewBox preview = overlay_.Preview;
  // A preview still 1 by 1 counts as no drag; in click-and-drag style such a release changes
  // nothing.
  const bool noDrag = preview.Width == 1 && preview.Height == 1;
  if (cancelled || (settings_.Style == DrawingStyle::ClickDrag && noDrag)) {
    ShowPreviewOverObject();
    return;
  }
  // The preview's box becomes the corners: left 40 and width 60 give Left 40 and Right 100.
  object.Left = RoundToInt16(preview.Left);
  object.Top = RoundToInt16(preview.Top);
  object.Right = RoundToInt16(preview.Left + preview.Width);
  object.Bottom = RoundToInt16(preview.Top + preview.Height);
  // The type is taken from the current tool settings, so the release can change the object's type.
  object.ObjectType = settings_.CurrentObjectType;
  if (object.ObjectType == ObjectType::RoundedRectangle) {
    // The corner never outgrows half the box.
    const double halfWidth = (object.Right - object.Left) / 2.0;
    const double halfHeight = (object.Bottom - object.Top) / 2.0;
    if (object.RoundedRectX > halfWidth) object.RoundedRectX = RoundToInt16(halfWidth);
    if (object.RoundedRectY > halfHeight) object.RoundedRectY = RoundToInt16(halfHeight);
  }
  object.Method = settings_.CurrentMethod;
  // Pending numerical values are put into the object before the document is told of the edit.
  editHost_.ApplyNumericalEdits();
  TellEdited();
  outlineHighlighted_ = false;
  DrawEditMarker();
}

// ---- Escape ----

void GraphicalEditor::EscapePressed() { CancelAdjustment(); }

void GraphicalEditor::CancelAdjustment() {
  if (document_.SaveInProgress || !Armed()) return;
  // The press while armed grabs nothing, SelectsAnotherObject turns down the right button, and the
  // release reaches EndAdjustment as a cancel.
  const PointerEvent rightClick{MouseButton::Right, KeyModifiers::None, 0, 0};
  MouseDown(rightClick);
  events_.ProcessPendingEvents();
  MouseUp(rightClick);
}

// ---- state ----

void GraphicalEditor::Arm() {
  // A press still awaiting its release stays pending once armed.
  phase_ = PressPending() ? EditPhase::ArmedPressed : EditPhase::Armed;
  mouseCaptured_ = true;
  movedWhileArmed_ = false;
  ports_.surface.CaptureMouse(true);
}

// The preview goes and the mouse is let go.
void GraphicalEditor::Disarm() {
  overlay_.Preview.Visible = false;
  if (Armed()) ports_.surface.CaptureMouse(false);
  // Disarming likewise keeps a pending press pending, so the following release is still seen by
  // MouseUp.
  phase_ = PressPending() ? EditPhase::Pressed : EditPhase::Idle;
  mouseCaptured_ = false;
}

void GraphicalEditor::TellEdited() {
  ClearFigures();
  document_.Changes.Notify(DocumentChange::Edited);
}

void GraphicalEditor::ClearFigures() {
  overlay_.GestureLayer.clear();
  overlay_.Transient.clear();
  guides_.Forget();
}

void GraphicalEditor::RememberPolygonPoints() {
  const DrawingObject* object = Current();
  // Emptied when there is no current polygon; MovePolygonPoints and a cancel in
  // EndPolygonAdjustment read this copy.
  if (object == nullptr || !object->IsPolygon()) {
    savedPolyPoints_.clear();
    return;
  }
  savedPolyPoints_ = object->PolyPoints;
}

}  // namespace morvane
