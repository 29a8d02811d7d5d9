// EditorHost: what the drawing tools and the two editors of edit mode ask
// of the editor's window, answered from the editor's parts.
#pragma once

#include <string>
#include <string_view>

#include "display/region.h"
#include "editing/drawing_tools_host.h"
#include "ports/window_feedback.h"

namespace morvane {

class AreaPainter;
class MainWin;
class ReadoutTool;

inline constexpr std::string_view kShapeTooLargeToDraw =
    "There is not enough memory to draw this shape. Undo the last change or remove objects.";

// What the editor says of a shape with more rectangles than a region holds:
// the limit, and what the user can do.
inline std::string ShapeBeyondRegionLimit(const RegionTooLarge& tooLarge) {
  return std::string(tooLarge.what()) + " Undo the last change or remove objects.";
}

class EditorHost : public DrawingToolsHost {
 public:
  EditorHost(MainWin& win, StatusSink& status, AreaPainter& painter, ReadoutTool& readout)
      : win_(win), status_(status), painter_(painter), readout_(readout) {}

  // DrawingToolsHost.
  void Redraw() override;
  void SetStatusText(std::string_view text) override;
  void SetReadout(std::string_view caption, ReadoutImage image) override;
  void CaptureMouse(bool captured) override;
  void OverlayChanged() override;
  void UpdateZoomWindow() override;
  void ClearZoomWindow() override;
  bool PointerOverFloatingWindow() override;

 private:
  MainWin& win_;
  StatusSink& status_;
  AreaPainter& painter_;
  ReadoutTool& readout_;
};

}  // namespace morvane
