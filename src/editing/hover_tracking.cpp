#include "editing/hover_tracking.h"

#include "editing/drawing_geometry.h"

namespace morvane {

void HoverTracking::ShowPosition(bool& mouseCaptured, double x, double y) const {
  mouseCaptured = true;
  host_.SetReadout(FormatPosition(x, y), ReadoutImage::CoOrdinates);
}

void HoverTracking::FinishHover(bool& mouseCaptured, double x, double y) const {
  const bool outside = x < 0 || y < 0 || x > area_.InnerWidth || y > area_.InnerHeight;
  if (outside || host_.PointerOverFloatingWindow()) {
    ShowPointerLeft(mouseCaptured);
    return;
  }
  host_.UpdateZoomWindow();
}

void HoverTracking::ShowPointerLeft(bool& mouseCaptured) const {
  mouseCaptured = false;
  host_.SetReadout("", ReadoutImage::CoOrdinates);
  host_.SetStatusText("");
  if (!settings_.NoZoom) host_.ClearZoomWindow();
}

}  // namespace morvane
