/*
 * Position read-out and pointer-leave handling shared by the mouse state machines. Each method
 * writes the caller's capture flag: ShowPosition sets it, and FinishHover clears it through
 * ShowPointerLeft when the pointer is out.
 */
#include "editing/hover_tracking.h"

#include "editing/drawing_geometry.h"

namespace morvane {

void HoverTracking::ShowPosition(bool& mouseCaptured, double x, double y) const {
  mouseCaptured = true;
  ports_.readout.SetReadout(FormatPosition(x, y), ReadoutImage::CoOrdinates);
}

void HoverTracking::FinishHover(bool& mouseCaptured, double x, double y) const {
  // A pointer exactly at InnerWidth or InnerHeight still counts as inside.
  const bool outside = x < 0 || y < 0 || x > area_.InnerWidth || y > area_.InnerHeight;
  if (outside || ports_.zoom.PointerOverFloatingWindow()) {
    ShowPointerLeft(mouseCaptured);
    return;
  }
  ports_.zoom.UpdateZoomWindow();
}

void HoverTracking::ShowPointerLeft(bool& mouseCaptured) const {
  mouseCaptured = false;
  ports_.readout.SetReadout("", ReadoutImage::CoOrdinates);
  ports_.status.SetStatusText("");
  if (!settings_.NoZoom) ports_.zoom.ClearZoomWindow();
}

}  // namespace morvane
