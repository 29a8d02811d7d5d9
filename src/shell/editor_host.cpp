#include "shell/editor_host.h"

#include <string>

#include "display/form_outline.h"
#include "shell/area_painter.h"
#include "shell/commands/command_table.h"
#include "shell/main_win.h"
#include "shell/readout_tool.h"
#include "shell/recent_file_tools.h"

namespace morvane {

void EditorHost::SetCaption(std::string_view caption) { caption_.SetCaption(caption); }

void EditorHost::Redraw() { painter_.Redraw(); }

void EditorHost::SetToolEnabled(std::string_view key, bool enabled) {
  win_.Bar().SetEnabled(key, enabled);
}

bool EditorHost::SaveShape() { return win_.Files().Save(); }

void EditorHost::ShowFormBackground(const FormHeader& header) {
  // The form is drawn onto the area as clearing leaves it, the old
  // background picture included; what was drawn becomes the new one.
  DrawingArea& area = win_.Area();
  area.ClearImage();
  area.BackgroundPicture = PaintFormOutline(header, area.PersistentImage);
  area.BackgroundColour = kApplicationWorkspaceColour;
}

void EditorHost::AddRecentFile(const std::string& path) { recentTools_.Add(path); }

void EditorHost::ShowSaveProgress(int maximum) { win_.View().ShowSaveProgress(maximum); }

void EditorHost::SetSaveProgress(int value) { win_.View().SetSaveProgress(value); }

void EditorHost::HideSaveProgress() { win_.View().HideSaveProgress(); }

void EditorHost::SetStatusText(std::string_view text) { status_.SetStatusText(text); }

bool EditorHost::ModifyForm(const std::string& path, const WriterSettings& screen) {
  return win_.Files().ModifyForm(path, screen);
}

void EditorHost::SetReadout(std::string_view caption, ReadoutImage image) {
  readout_.Show(caption, image);
}

void EditorHost::CaptureMouse(bool captured) { win_.View().CaptureMouse(captured); }

void EditorHost::OverlayChanged() { win_.View().OverlayChanged(); }

void EditorHost::UpdateZoomWindow() { win_.Zoom().UpdateZoomWindow(); }

void EditorHost::ClearZoomWindow() { win_.Zoom().ClearZoomWindow(); }

bool EditorHost::PointerOverFloatingWindow() { return win_.Zoom().PointerOverFloatingWindow(); }

}  // namespace morvane
