// HoverTracking: what both mouse state machines do while no gesture is
// armed: the position read-out, and the pointer leaving the drawing area.
#pragma once

#include "display/drawing_area.h"
#include "editing/drawing_tool_settings.h"
#include "editing/drawing_tools_ports.h"

namespace morvane {

class HoverTracking {
 public:
  HoverTracking(const DrawingArea& area, const DrawingToolSettings& settings,
                DrawingToolsPorts ports)
      : area_(area), settings_(settings), ports_(ports) {}

  // Hover begins: the area follows the pointer and shows its position.
  void ShowPosition(bool& mouseCaptured, double x, double y) const;
  // Hover ends with the leave test: a pointer outside the area or over a
  // floating window has left it; otherwise the zoom window follows.
  void FinishHover(bool& mouseCaptured, double x, double y) const;
  // The pointer has left: the texts are emptied and the zoom picture cleared.
  void ShowPointerLeft(bool& mouseCaptured) const;

 private:
  const DrawingArea& area_;
  const DrawingToolSettings& settings_;
  DrawingToolsPorts ports_;
};

}  // namespace morvane
