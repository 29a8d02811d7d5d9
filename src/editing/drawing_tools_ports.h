// DrawingToolsPorts: what the drawing tools and the graphical editor ask of
// the parts around them, each of the part that owns the answer. AreaPainter
// repaints, the main window's view grabs the mouse and shows the figures
// over the image and the status text, ReadoutTool shows positions on the
// "CoOrdinates" tool, ZoomControls follow the pointer; tests record the calls.
#pragma once

#include <string_view>

#include "ports/window_feedback.h"

namespace morvane {

// The two pictures of the coordinate read-out tool.
enum class ReadoutImage { CoOrdinates, Radius };

class AreaRepaint {
 public:
  virtual ~AreaRepaint() = default;
  // Composes the document and paints it from scratch: what a gesture drew
  // onto the area goes. A drawn object is told through the document instead.
  virtual void Redraw() = 0;
};

class AreaSurface {
 public:
  virtual ~AreaSurface() = default;
  // Grabs the mouse for the drawing area (true) or lets it go (false).
  virtual void CaptureMouse(bool captured) = 0;
  // The previews or the gesture layer changed: the area's view repaints them.
  virtual void OverlayChanged() = 0;
};

class Readout {
 public:
  virtual ~Readout() = default;
  // The caption and picture of the "CoOrdinates" tool.
  virtual void SetReadout(std::string_view caption, ReadoutImage image) = 0;
};

class ZoomFollower {
 public:
  virtual ~ZoomFollower() = default;
  virtual void UpdateZoomWindow() = 0;
  virtual void ClearZoomWindow() = 0;
  // True when the pointer lies over a floating toolbar band or the zoom window.
  virtual bool PointerOverFloatingWindow() = 0;
};

struct DrawingToolsPorts {
  AreaRepaint& repaint;
  AreaSurface& surface;
  StatusSink& status;
  Readout& readout;
  ZoomFollower& zoom;
};

}  // namespace morvane
