#include "shell/zoom_controls.h"

#include <string>
#include <vector>

#include "shell/commands/command_table.h"

namespace morvane {
namespace {

const std::string_view kZoomLevel = KeyOf(CommandId::ZLevel);
const std::string_view kShowZoom = KeyOf(CommandId::ShowZoom);

}  // namespace

void ZoomControls::FillZoomLevelCombo() {
  std::vector<std::string> items;
  for (int factor = 2; factor <= 9; ++factor) items.push_back("1:" + std::to_string(factor));
  bar_.SetItems(kZoomLevel, std::move(items));
  bar_.SetCaption(kZoomLevel, "Zoom Level");
  bar_.SetSelectedIndex(kZoomLevel, zoomLevel_);
}

void ZoomControls::ZoomLevelChanged() {
  const Tool* combo = bar_.FindTool(kZoomLevel);
  if (combo == nullptr || combo->Items.empty()) return;
  if (combo->SelectedIndex < 0) bar_.SetSelectedIndex(kZoomLevel, 0);
  const std::string& item = combo->Items[static_cast<size_t>(combo->SelectedIndex)];
  const char last = item.empty() ? '2' : item.back();
  if (last >= '2' && last <= '9') zoomLevel_ = static_cast<int16_t>(last - '2');
}

void ZoomControls::ShowZoomWindowAsChecked() {
  if (!disabled_) view_.SetZoomWindowVisible(bar_.Checked(kShowZoom));
}

void ZoomControls::BandRestored() {
  if (disabled_) return;
  FillZoomLevelCombo();
  ShowZoomWindowAsChecked();
}

void ZoomControls::Deactivated() {
  events_.ProcessPendingEvents();
  if (disabled_ || view_.ZoomWindowHasFocus()) return;
  view_.SetZoomWindowVisible(false);
}

}  // namespace morvane
