// DrawingTools: the state machine that turns presses, moves and releases of
// the drawing area into new drawing objects, with their previews and hints.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "display/drawing_area.h"
#include "document/document_commands.h"
#include "document/shape_document.h"
#include "editing/corner_guides.h"
#include "editing/drawing_geometry.h"
#include "editing/drawing_tool_settings.h"
#include "editing/drawing_tools_ports.h"
#include "editing/hover_tracking.h"
#include "editing/overlay.h"
#include "editing/pointer_event.h"
#include "ports/event_pump.h"
#include "ports/user_dialogs.h"

namespace morvane {

namespace DrawingTexts {
inline constexpr std::string_view kClickDragHint = "Click and drag to draw, release to finish";
inline constexpr std::string_view kTwoClickHint =
    "Click to start drawing, then click again to finish";
inline constexpr std::string_view kSquareHint = "Hold down shift for square";
inline constexpr std::string_view kAxisHint = "Hold down shift for vertical and horizontal lines";
inline constexpr std::string_view kCircleHint = "Hold down shift for circle";
inline constexpr std::string_view kTooManyPoints =
    "A polygon can hold at most 32767 points. This point was not added; right-click to "
    "finish the polygon.";
}  // namespace DrawingTexts

class DrawingTools {
 public:
  DrawingTools(ShapeDocument& document, const DrawingToolSettings& settings,
               const DrawingArea& area, DrawingToolsPorts ports, UserDialogs& dialogs,
               EventPump& events);

  void MouseDown(const PointerEvent& event);
  void MouseMove(const PointerEvent& event);
  void MouseUp(const PointerEvent& event);
  // Escape ends the gesture under way as a right click at (0, 0) would.
  void EscapePressed();
  // The view saw the pointer leave the drawing area.
  void PointerLeft();
  // Another Redraw repainted the area: what the gesture drew is gone.
  void ClearGestureLayer();

  const DrawingOverlay& Overlay() const { return overlay_; }

  bool DrawingInProgress = false;
  bool MouseDownSeen = false;
  bool MouseCaptured = false;
  int16_t StartX = 0;
  int16_t StartY = 0;
  int16_t PendingRight = 0;
  int16_t PendingBottom = 0;
  std::vector<PolyPoint> PendingPolygonPoints;
  bool CornerPhase = false;
  CornerGuides Guides;

 private:
  void ConstrainByShift(double& x, double& y) const;
  CornerBox PendingBox() const;
  bool IsType(ObjectType type) const { return settings_.CurrentObjectType == type; }

  void StartGesture(double x, double y);
  void Arm();
  void UpdatePreview(double x, double y);
  void ShowGestureTexts(double x, double y);
  void ShowHover(double x, double y);

  void ReleaseArmedBox(const PointerEvent& event);
  void ReleaseArmedRoundedBox(const PointerEvent& event, double x, double y);
  void BeginCornerPhase(double x, double y);
  void PlacePolygonPoint(double x, double y);
  void FinishPolygon();
  void FinishBoxFromPreview();
  void FinishRoundedRectangle(double x, double y);
  // Ends the gesture: previews hidden, the mouse let go.
  void EndGesture();
  void Cancel();
  // Appends the finished CurrentObject and tells the document's listeners.
  void AppendCurrentObject();

  ShapeDocument& document_;
  const DrawingToolSettings& settings_;
  DrawingToolsPorts ports_;
  UserDialogs& dialogs_;
  EventPump& events_;
  HoverTracking hover_;
  DrawingOverlay overlay_;
};

}  // namespace morvane
