// GraphicalEditor: edit mode's mouse state machine: it grabs a side, the
// whole object, a rounded corner or polygon points of the current object,
// adjusts them with the mouse, selects other objects by clicking, and shows
// the hover highlights.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "display/drawing_area.h"
#include "document/shape_document.h"
#include "editing/corner_guides.h"
#include "editing/drawing_tool_settings.h"
#include "editing/drawing_tools_ports.h"
#include "editing/edit_gesture.h"
#include "editing/edit_mode_host.h"
#include "editing/edit_session.h"
#include "editing/hover_tracking.h"
#include "editing/overlay.h"
#include "editing/pointer_event.h"
#include "ports/event_pump.h"

namespace morvane {

namespace EditTexts {
inline constexpr std::string_view kOutsideHint =
    "Position the mouse over the side to adjust, or within the shape to move it";
inline constexpr std::string_view kClickDragHint = "Click and drag to adjust, release to finish";
inline constexpr std::string_view kTwoClickHint =
    "Click to start adjusting, then click again to finish";
inline constexpr std::string_view kPointHint =
    "Right click to add a point, or right click on a point to remove it";
inline constexpr std::string_view kAxisHint = "Hold shift to displace horizontally or vertically only";
}  // namespace EditTexts

// The position of the last press, in whole pixels.
struct DownPosition {
  int32_t X = 0;
  int32_t Y = 0;
};

class GraphicalEditor {
 public:
  GraphicalEditor(ShapeDocument& document, const DrawingToolSettings& settings,
                  const Colour& highlightColour, const DrawingArea& area, EditSession& session,
                  DrawingToolsPorts ports, EditModeHost& editHost, EventPump& events);

  void MouseDown(const PointerEvent& event);
  void MouseMove(const PointerEvent& event);
  void MouseUp(const PointerEvent& event);
  // Escape cancels an armed adjustment as a right click at (0, 0) would.
  void EscapePressed();
  // What Escape does, for commands that must not act on an armed adjustment.
  void CancelAdjustment();
  // The view saw the pointer leave the drawing area.
  void PointerLeft();

  // ShowCurrentObject's first step: the base of point drags and of a cancel.
  void RememberPolygonPoints();
  // The current object's marker, and the preview box put over it.
  void DrawEditMarker();
  void DrawPolygonOutline(Colour colour);
  // A Redraw repainted the area: the gesture layer and the highlights are gone.
  void ClearFigures();

  const DrawingOverlay& Overlay() const { return overlay_; }
  // An adjustment follows the pointer (and holds the mouse) until a press ends it.
  bool Armed() const { return phase_ == EditPhase::Armed || phase_ == EditPhase::ArmedPressed; }

 private:
  DrawingObject* Current() const { return session_.CurrentObject().get(); }
  bool PressPending() const {
    return phase_ == EditPhase::Pressed || phase_ == EditPhase::ArmedPressed;
  }
  bool Grabbed() const { return !std::holds_alternative<std::monostate>(grab_); }
  bool MovesWhole() const {
    return std::holds_alternative<GrabbedBox>(grab_) || std::holds_alternative<GrabbedPolygon>(grab_);
  }
  bool CornerGrabbed() const { return std::holds_alternative<GrabbedCorner>(grab_); }
  void ClearSelections() { grab_ = std::monostate{}; }
  void Arm();
  void Disarm();
  void ShowPreviewOverObject();
  // The adjusted object is done: its figures go, and the document's listeners hear of it.
  void TellEdited();

  void GrabAt(const DrawingObject& object, double x, double y);
  void GrabCornerHandle(const DrawingObject& object);
  void ArmedPosition(const PointerEvent& event, double& x, double& y) const;
  void MoveCorner(const DrawingObject& object, const PointerEvent& event, double x, double y);
  void MovePolygonPoints(DrawingObject& object, double x, double y);
  void MovePreview(const DrawingObject& object, double x, double y);

  void Hover(const DrawingObject& object, double x, double y);
  void HoverOverPolygon(const DrawingObject& object, double x, double y);
  void HoverOverBox(const DrawingObject& object, double x, double y);
  void ShowAdjustHint();

  bool SelectsAnotherObject(const PointerEvent& event);
  void ReleaseInHover(DrawingObject& object, const PointerEvent& event);
  void AddOrRemovePoint(DrawingObject& object, const PointerEvent& event);
  void EndAdjustment(DrawingObject& object, const PointerEvent& event, double x, double y);
  void EndPolygonAdjustment(DrawingObject& object, bool cancelled);
  void EndCornerAdjustment(DrawingObject& object, bool cancelled, double x, double y);
  void EndBoxAdjustment(DrawingObject& object, bool cancelled);

  ShapeDocument& document_;
  const DrawingToolSettings& settings_;
  const Colour& highlightColour_;
  EditSession& session_;
  DrawingToolsPorts ports_;
  EditModeHost& editHost_;
  EventPump& events_;
  HoverTracking hover_;
  DrawingOverlay overlay_;
  EditPhase phase_ = EditPhase::Idle;
  Grab grab_;
  int16_t grabX_ = 0;  // where a whole move took hold
  int16_t grabY_ = 0;
  DownPosition downPoint_;  // the last press
  std::vector<PolyPoint> savedPolyPoints_;  // the base of point drags and of a cancel
  bool outlineHighlighted_ = false;
  bool hoverHighlight_ = false;
  CornerGuides guides_;
  // The area follows the pointer: while armed, and while it hovers inside.
  bool mouseCaptured_ = false;
  bool movedWhileArmed_ = false;
};

}  // namespace morvane
