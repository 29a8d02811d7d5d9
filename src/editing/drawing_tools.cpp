/*
 * The drawing mouse state machine turns presses, moves and releases on the drawing area into
 * objects appended to the document. A left press starts a gesture that fills the overlay preview.
 * Click-and-drag style arms it at that press, two-click style at the first left release. Moves
 * while armed reshape the preview, or, in a rounded rectangle's corner phase, the corner guides.
 * Each release builds into a fresh CurrentObject, which AppendCurrentObject adds. A right release
 * cancels, or ends a polygon. Escape replays a right click through both handlers.
 */
#include "editing/drawing_tools.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>


namespace morvane {

DrawingTools::DrawingTools(ShapeDocument& document, const DrawingToolSettings& settings,
                           const DrawingArea& area, DrawingToolsPorts ports,
                           UserDialogs& dialogs, EventPump& events)
    : document_(document),
      settings_(settings),
      ports_(ports),
      dialogs_(dialogs),
      events_(events),
      hover_(area, settings, ports) {}

// ---- press ----

void DrawingTools::MouseDown(const PointerEvent& event) {
  // Nothing may change the shape while it is being written.
  if (document_.SaveInProgress) return;
  // This comes before the button test, so any press, right or while armed, marks the shape unsaved
  // and lets its release act.
  MarkUnsaved(document_);
  MouseDownSeen = true;
  double x = event.X;
  double y = event.Y;
  // Snapped first, so a gesture starts on the grid.
  SnapPosition(settings_, x, y);
  // A press while armed starts nothing; only its release acts.
  if (event.Button != MouseButton::Left || DrawingInProgress) return;
  StartGesture(x, y);
}

void DrawingTools::StartGesture(double x, double y) {
  const ObjectType type = settings_.CurrentObjectType;
  // A type outside the four named codes starts nothing, though the press already marked the shape
  // unsaved.
  if (type < ObjectType::Rectangle || type > ObjectType::Ellipse) return;
  // The anchor is rounded, while the preview uses the unrounded snapped position.
  StartX = RoundToInt16(x);
  StartY = RoundToInt16(y);
  overlay_.PreviewColour = settings_.LineColour;
  if (type == ObjectType::Polygon) {
    overlay_.Preview.Visible = false;
    overlay_.PolyPreview = {true, x, y, x, y};
    PendingPolygonPoints.clear();
    // The press point is the polygon's first point. PolyPreview is the rubber band from the last
    // point to the pointer.
    PendingPolygonPoints.push_back({RoundToInt16(x), RoundToInt16(y)});
  } else {
    overlay_.Preview.SetBox(x, y, 0, 0);
    overlay_.Preview.Form =
        type == ObjectType::Ellipse ? PreviewForm::Oval : PreviewForm::Rectangle;
    overlay_.Preview.Visible = true;
  }
  // In two-click style the first left release arms the gesture.
  if (settings_.Style == DrawingStyle::ClickDrag) Arm();
  ports_.surface.OverlayChanged();
}

void DrawingTools::Arm() {
  DrawingInProgress = true;
  MouseCaptured = true;
  ports_.surface.CaptureMouse(true);
}

// ---- move ----

void DrawingTools::MouseMove(const PointerEvent& event) {
  if (document_.SaveInProgress) return;
  double x = event.X;
  double y = event.Y;
  SnapPosition(settings_, x, y);
  if (!DrawingInProgress) {
    ShowHover(x, y);
    return;
  }
  // The gesture keeps the mouse wherever the pointer goes.
  x = std::max(x, 0.0);
  y = std::max(y, 0.0);
  if (CornerPhase) {
    // The pointer chooses the corner inside the pending box. The guides change only when the
    // floored point moves.
    ConstrainCornerPoint(x, y, PendingBox(), event.ShiftHeld());
    if (Guides.MoveTo(overlay_.GestureLayer, StartX, StartY, x, y, settings_.LineColour)) {
      ports_.surface.OverlayChanged();
    }
  } else {
    // Shift applies before the preview, so the preview already shows the constrained shape.
    if (event.ShiftHeld()) ConstrainByShift(x, y);
    UpdatePreview(x, y);
  }
  ShowGestureTexts(x, y);
  ports_.zoom.UpdateZoomWindow();
}

void DrawingTools::UpdatePreview(double x, double y) {
  const bool fromCentre = IsType(ObjectType::Ellipse) && settings_.CenterCircles;
  if (IsType(ObjectType::Polygon)) {
    overlay_.PolyPreview.X2 = x;
    overlay_.PolyPreview.Y2 = y;
  } else if (fromCentre) {
    // The start is the centre. From (50,50), the pointer (60,45) gives a box at (40,45) of 20 by
    // 10.
    overlay_.Preview.SetBox(StartX > x ? x : 2.0 * StartX - x, StartY > y ? y : 2.0 * StartY - y,
                  2 * std::abs(x - StartX), 2 * std::abs(y - StartY));
  } else {
    // Dragging either way works: from (50,50) to (30,70) gives a box at (30,50) of 20 by 20.
    overlay_.Preview.SetBox(std::min<double>(x, StartX), std::min<double>(y, StartY),
                  std::abs(StartX - x), std::abs(StartY - y));
  }
  ports_.surface.OverlayChanged();
}

void DrawingTools::ShowGestureTexts(double x, double y) {
  if (CornerPhase) {
    // The radii are shown as offsets from the box's top-left corner.
    ports_.readout.SetReadout(FormatPosition(x - StartX, y - StartY), ReadoutImage::Radius);
    ports_.status.SetStatusText(DrawingTexts::kSquareHint);
    return;
  }
  ports_.readout.SetReadout(FormatPosition(x, y), ReadoutImage::CoOrdinates);
  // A type outside the four named codes leaves the status text as it was.
  switch (settings_.CurrentObjectType) {
    case ObjectType::Rectangle:
    case ObjectType::RoundedRectangle:
      ports_.status.SetStatusText(DrawingTexts::kSquareHint);
      break;
    case ObjectType::Polygon:
      ports_.status.SetStatusText(DrawingTexts::kAxisHint);
      break;
    case ObjectType::Ellipse:
      ports_.status.SetStatusText(DrawingTexts::kCircleHint);
      break;
  }
}

void DrawingTools::ShowHover(double x, double y) {
  hover_.ShowPosition(MouseCaptured, x, y);
  ports_.status.SetStatusText(settings_.Style == DrawingStyle::ClickDrag ? DrawingTexts::kClickDragHint
                                                                         : DrawingTexts::kTwoClickHint);
  hover_.FinishHover(MouseCaptured, x, y);
}

void DrawingTools::PointerLeft() {
  // An armed gesture holds the mouse until it ends.
  if (DrawingInProgress) return;
  hover_.ShowPointerLeft(MouseCaptured);
}

// ---- release ----

void DrawingTools::MouseUp(const PointerEvent& event) {
  // A release whose press was never seen, for example one ignored during a save, does nothing. The
  // reset lets each press act once.
  if (document_.SaveInProgress || !MouseDownSeen) return;
  MouseDownSeen = false;
  // A new object is made on every release, even one that finishes nothing.
  document_.CurrentObject = std::make_shared<DrawingObject>();
  double x = event.X;
  double y = event.Y;
  SnapPosition(settings_, x, y);
  x = std::max(x, 0.0);
  y = std::max(y, 0.0);
  const bool right = event.Button == MouseButton::Right;

  // A right release drops the whole rounded rectangle, including its box figure, and the area is
  // redrawn.
  if (CornerPhase) {
    ConstrainCornerPoint(x, y, PendingBox(), event.ShiftHeld());
    if (right) {
      EndGesture();
      ClearGestureLayer();
      ports_.repaint.Redraw();
      return;
    }
    FinishRoundedRectangle(x, y);
    return;
  }
  // A polygon with no points has nothing to finish.
  if (IsType(ObjectType::Polygon) && PendingPolygonPoints.empty() && right) {
    // A gesture armed under another type must still be cancellable here.
    if (DrawingInProgress) Cancel();
    return;
  }
  if (event.ShiftHeld()) ConstrainByShift(x, y);
  // The right release ends the polygon without adding its own position.
  if (IsType(ObjectType::Polygon) && !PendingPolygonPoints.empty() && right) {
    FinishPolygon();
    return;
  }
  // No gesture is armed, so this is the release of the starting press. Click-and-drag gestures
  // were already armed by it.
  if (!DrawingInProgress) {
    // Only the left button arms a two-click gesture.
    if (settings_.Style == DrawingStyle::TwoClick && event.Button == MouseButton::Left) Arm();
    return;
  }
  switch (settings_.CurrentObjectType) {
    case ObjectType::Polygon:
      if (!PendingPolygonPoints.empty()) PlacePolygonPoint(x, y);
      break;
    case ObjectType::Rectangle:
    case ObjectType::Ellipse:
      ReleaseArmedBox(event);
      break;
    case ObjectType::RoundedRectangle:
      ReleaseArmedRoundedBox(event, x, y);
      break;
  }
}

void DrawingTools::ReleaseArmedBox(const PointerEvent& event) {
  if (event.Button == MouseButton::Right) {
    Cancel();
    return;
  }
  // In click-and-drag style a press and release without a drag makes nothing.
  const bool noDrag = overlay_.Preview.Width == 1 && overlay_.Preview.Height == 1;
  if (settings_.Style == DrawingStyle::ClickDrag && noDrag) {
    Cancel();
    return;
  }
  FinishBoxFromPreview();
}

void DrawingTools::ReleaseArmedRoundedBox(const PointerEvent& event, double x, double y) {
  if (event.Button == MouseButton::Right) {
    Cancel();
    return;
  }
  // The release equals the start when the pointer never moved.
  if (settings_.Style == DrawingStyle::ClickDrag && x == StartX && y == StartY) {
    Cancel();
    return;
  }
  // The box stops following the pointer and stays as a fixed figure while the corner is chosen.
  overlay_.Preview.Visible = false;
  BeginCornerPhase(x, y);
}

void DrawingTools::BeginCornerPhase(double x, double y) {
  // The corners are normalised: a start of (80,60) with a release at (20,30) gives a box from
  // (20,30) to (80,60).
  PendingRight = RoundToInt16(std::max<double>(x, StartX));
  PendingBottom = RoundToInt16(std::max<double>(y, StartY));
  StartX = RoundToInt16(std::min<double>(x, StartX));
  StartY = RoundToInt16(std::min<double>(y, StartY));
  CornerPhase = true;
  // The corner phase stays armed and captured in both styles. The next release finishes it.
  DrawingInProgress = true;
  MouseCaptured = true;
  Guides.Forget();
  overlay_.GestureLayer.push_back({FigureKind::Box, StartX, StartY, PendingRight, PendingBottom,
                                   settings_.LineColour, true});
  ports_.surface.OverlayChanged();
}

void DrawingTools::PlacePolygonPoint(double x, double y) {
  // At 32767 points the point is refused with a warning, and the gesture stays armed.
  if (PendingPolygonPoints.size() >= static_cast<size_t>(kMaxPolygonPoints)) {
    dialogs_.ShowMessage({std::string(DrawingTexts::kTooManyPoints),
                          std::string(kProgramTitle), MessageIcon::Warning});
    return;
  }
  const int16_t pointX = RoundToInt16(x);
  const int16_t pointY = RoundToInt16(y);
  // The placed edge from the previous point stays on the gesture layer until the polygon ends.
  overlay_.GestureLayer.push_back(
      {FigureKind::Line, StartX, StartY, pointX, pointY, settings_.LineColour, false});
  // The next edge and the rubber band start from this point.
  StartX = pointX;
  StartY = pointY;
  overlay_.PolyPreview = {true, x, y, x, y};
  PendingPolygonPoints.push_back({pointX, pointY});
  ports_.surface.OverlayChanged();
}

// ---- finishing and cancelling ----

void DrawingTools::FinishPolygon() {
  EndGesture();
  DrawingObject& object = *document_.CurrentObject;
  object.ObjectType = ObjectType::Polygon;
  // The polygon's fill mode code is kept in Top.
  object.Top = CodeOf(settings_.PolygonFill);
  object.PolyPoints = std::move(PendingPolygonPoints);
  PendingPolygonPoints.clear();
  AppendCurrentObject();
}

void DrawingTools::FinishBoxFromPreview() {
  const PreviewBox preview = overlay_.Preview;
  EndGesture();
  DrawingObject& object = *document_.CurrentObject;
  object.ObjectType = settings_.CurrentObjectType;
  // Right is Left plus Width, rounded. A Left of 30 and a Width of 20.4 give a Right of 50.
  object.Left = RoundToInt16(preview.Left);
  object.Top = RoundToInt16(preview.Top);
  object.Right = RoundToInt16(preview.Left + preview.Width);
  object.Bottom = RoundToInt16(preview.Top + preview.Height);
  AppendCurrentObject();
}

void DrawingTools::FinishRoundedRectangle(double x, double y) {
  EndGesture();
  DrawingObject& object = *document_.CurrentObject;
  object.ObjectType = ObjectType::RoundedRectangle;
  object.Left = StartX;
  object.Top = StartY;
  object.Right = PendingRight;
  object.Bottom = PendingBottom;
  // The radii are the floored corner point's offsets. With the box at (20,30) and the corner point
  // at (26,33), they are 6 and 3.
  object.RoundedRectX = RoundToInt16(x - StartX);
  object.RoundedRectY = RoundToInt16(y - StartY);
  AppendCurrentObject();
}

// The gesture layer is kept here; callers clear it as they need.
void DrawingTools::EndGesture() {
  DrawingInProgress = false;
  MouseCaptured = false;
  CornerPhase = false;
  Guides.Forget();
  overlay_.Preview.Visible = false;
  overlay_.PolyPreview.Visible = false;
  ports_.surface.CaptureMouse(false);
  ports_.surface.OverlayChanged();
}

void DrawingTools::ClearGestureLayer() {
  overlay_.GestureLayer.clear();
  Guides.Forget();
}

void DrawingTools::Cancel() {
  EndGesture();
  // A gesture that drew nothing onto the area needs no repaint.
  if (overlay_.GestureLayer.empty()) return;
  ClearGestureLayer();
  ports_.repaint.Redraw();
}

void DrawingTools::AppendCurrentObject() {
  ClearGestureLayer();
  // A full shape drops the object, redraws to remove the cleared figures, warns, and tells no
  // change.
  if (document_.IsFull()) {
    ports_.repaint.Redraw();
    dialogs_.ShowMessage({std::string(kShapeFullMessage),
                          std::string(kProgramTitle), MessageIcon::Warning});
    return;
  }
  // The combine method is taken at append time, so a change during the gesture applies.
  document_.CurrentObject->Method = settings_.CurrentMethod;
  // CurrentObject and the list share the same object.
  document_.DrawingObjects.push_back(document_.CurrentObject);
  document_.Changes.Notify(DocumentChange::Appended);
}

// ---- Escape ----

void DrawingTools::EscapePressed() {
  // Escape acts only on an armed gesture.
  if (document_.SaveInProgress || !DrawingInProgress) return;
  // A synthetic right click at (0,0) makes Escape act like a right click. It cancels a box or
  // corner phase, and it ends a polygon, which always holds its first point, with the points
  // placed so far.
  const PointerEvent rightClick{MouseButton::Right, KeyModifiers::None, 0, 0};
  MouseDown(rightClick);
  events_.ProcessPendingEvents();
  MouseUp(rightClick);
}

// ---- rules ----

void DrawingTools::ConstrainByShift(double& x, double& y) const {
  // A type outside the named codes is left unconstrained.
  switch (settings_.CurrentObjectType) {
    case ObjectType::Polygon:
      ConstrainToAxis(x, y, StartX, StartY);
      break;
    case ObjectType::Rectangle:
    case ObjectType::RoundedRectangle:
    case ObjectType::Ellipse:
      ConstrainToSquare(x, y, StartX, StartY);
      break;
  }
}

// Used in the corner phase, after BeginCornerPhase has normalised StartX, StartY and the pending
// corner.
CornerBox DrawingTools::PendingBox() const {
  return {StartX, StartY, PendingRight, PendingBottom};
}

}  // namespace morvane
