// DrawingToolsHost: what the drawing tools ask of the main window. The
// editor's MainWin implements it; tests record the calls.
#pragma once

#include <string_view>

namespace morvane {

// The two pictures of the coordinate read-out tool.
enum class ReadoutImage { CoOrdinates, Radius };

class DrawingToolsHost {
 public:
  virtual ~DrawingToolsHost() = default;
  // Composes the document and paints it from scratch: what a gesture drew
  // onto the area goes. A drawn object is told through the document instead.
  virtual void Redraw() = 0;
  virtual void SetStatusText(std::string_view text) = 0;
  // The caption and picture of the "CoOrdinates" tool; the host refreshes its band.
  virtual void SetReadout(std::string_view caption, ReadoutImage image) = 0;
  // Grabs the mouse for the drawing area (true) or lets it go (false).
  virtual void CaptureMouse(bool captured) = 0;
  // The previews or the gesture layer changed: the area's view repaints them.
  virtual void OverlayChanged() = 0;
  virtual void UpdateZoomWindow() = 0;
  virtual void ClearZoomWindow() = 0;
  // True when the pointer lies over a floating toolbar band or the zoom window.
  virtual bool PointerOverFloatingWindow() = 0;
};

}  // namespace morvane
