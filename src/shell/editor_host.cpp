/*
 * Forwards each DrawingToolsHost request to one part: redraws to the area painter, status text to
 * the status sink, readouts to the readout tool, and mouse capture, overlay and zoom-window
 * requests to the main window's view and zoom controls. It keeps no state beyond these references.
 */
#include "shell/editor_host.h"

#include <string>

#include "shell/area_painter.h"
#include "shell/main_win.h"
#include "shell/readout_tool.h"

namespace morvane {

void EditorHost::Redraw() { painter_.Redraw(); }

void EditorHost::SetStatusText(std::string_view text) { status_.SetStatusText(text); }

void EditorHost::SetReadout(std::string_view caption, ReadoutImage image) {
  readout_.Show(caption, image);
}

void EditorHost::CaptureMouse(bool captured) { win_.View().CaptureMouse(captured); }

void EditorHost::OverlayChanged() { win_.View().OverlayChanged(); }

void EditorHost::UpdateZoomWindow() { win_.Zoom().UpdateZoomWindow(); }

void EditorHost::ClearZoomWindow() { win_.Zoom().ClearZoomWindow(); }

bool EditorHost::PointerOverFloatingWindow() { return win_.Zoom().PointerOverFloatingWindow(); }

}  // namespace morvane
