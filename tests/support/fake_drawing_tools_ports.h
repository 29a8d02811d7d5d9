// Ports that record what the drawing tools and the graphical editor asked
// of the parts around them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editing/drawing_tools_ports.h"

namespace morvane::testing {

class FakeDrawingToolsPorts : public AreaRepaint,
                              public AreaSurface,
                              public StatusSink,
                              public Readout,
                              public ZoomFollower {
 public:
  int redraws = 0;  // repaints asked for; a drawn object is told through the document
  std::string statusText = "(never set)";
  std::string readout = "(never set)";
  ReadoutImage readoutImage = ReadoutImage::CoOrdinates;
  std::vector<bool> captures;  // every CaptureMouse call in order
  int overlayChanges = 0;
  int zoomUpdates = 0;
  int zoomClears = 0;
  bool pointerOverFloatingWindow = false;

  DrawingToolsPorts Ports() { return {*this, *this, *this, *this, *this}; }

  void Redraw() override { ++redraws; }
  void SetStatusText(std::string_view text) override { statusText = text; }
  void SetReadout(std::string_view caption, ReadoutImage image) override {
    readout = caption;
    readoutImage = image;
  }
  void CaptureMouse(bool captured) override { captures.push_back(captured); }
  void OverlayChanged() override { ++overlayChanges; }
  void UpdateZoomWindow() override { ++zoomUpdates; }
  void ClearZoomWindow() override { ++zoomClears; }
  bool PointerOverFloatingWindow() override { return pointerOverFloatingWindow; }
};

}  // namespace morvane::testing
