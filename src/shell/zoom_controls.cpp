/*
 * Implements ZoomControls, which keeps the "ZLevel" combo and the settings' zoom level in step,
 * shows or hides the zoom window by the "ShowZoom" tool unless disabled_ is set, and converts the
 * window's placement between twips in the settings and pixels on screen. LoadWindow sets the
 * twips-per-pixel ratios that KeepPlacement later uses, so it should run before the window reports
 * moves or resizes; until then both ratios are 15.
 */
#include "shell/zoom_controls.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "shell/commands/command_table.h"

namespace morvane {
namespace {

const std::string_view kZoomLevel = KeyOf(CommandId::ZLevel);
const std::string_view kShowZoom = KeyOf(CommandId::ShowZoom);
const std::string_view kZoomGrid = KeyOf(CommandId::ZoomGrid);

constexpr std::string_view kDoubleClickHint = "Double click to change zoom level";

// Rounds to the nearest pixel, e.g. 1507 twips at 15 per pixel gives 100.47, so 100.
int32_t PixelsOf(int32_t twips, int twipsPerPixel) {
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(twips) / twipsPerPixel));
}

}  // namespace

void ZoomControls::Disable() {
  disabled_ = true;
  settings_.Drawing.NoZoom = true;
}

void ZoomControls::FillZoomLevelCombo() {
  std::vector<std::string> items;
  // Item i reads "1:(i+2)", so a selected index equals the stored zoom level.
  for (int factor = 2; factor <= 9; ++factor) items.push_back("1:" + std::to_string(factor));
  bar_.SetItems(kZoomLevel, std::move(items));
  bar_.SetCaption(kZoomLevel, "Zoom Level");
  bar_.SetSelectedIndex(kZoomLevel, settings_.ZoomLevel);
}

void ZoomControls::ZoomLevelChanged() {
  const Tool* combo = bar_.FindTool(kZoomLevel);
  if (combo == nullptr || combo->Items.empty()) return;
  if (combo->SelectedIndex < 0) bar_.SetSelectedIndex(kZoomLevel, 0);
  const std::string& item = combo->Items[static_cast<size_t>(combo->SelectedIndex)];
  // Only the last character counts: "1:5" gives level 3, an empty item gives level 0, and a last
  // character outside 2 to 9 leaves the level as it was.
  const char last = item.empty() ? '2' : item.back();
  if (last >= '2' && last <= '9') settings_.ZoomLevel = static_cast<int16_t>(last - '2');
  // The old factor's picture would stand until the pointer moves.
  if (!disabled_) ClearZoomWindow();
}

void ZoomControls::LoadWindow(int twipsPerPixelX, int twipsPerPixelY) {
  // A ratio of at least 1 keeps PixelsOf from dividing by zero.
  twipsPerPixelX_ = std::max(twipsPerPixelX, 1);
  twipsPerPixelY_ = std::max(twipsPerPixelY, 1);
  const WindowPlacement& placement = settings_.ZoomPlacement;
  const ScreenRect outer{
      PixelsOf(placement.Left, twipsPerPixelX_), PixelsOf(placement.Top, twipsPerPixelY_),
      PixelsOf(placement.Width, twipsPerPixelX_), PixelsOf(placement.Height, twipsPerPixelY_)};
  // Until its window reports a frame, the whole window is inside.
  window_.Resize(outer, outer.Width, outer.Height);
}

void ZoomControls::ShowZoomWindowAsChecked() {
  if (!disabled_) SetZoomWindowVisible(bar_.Checked(kShowZoom));
}

void ZoomControls::BandRestored() {
  if (disabled_) return;
  FillZoomLevelCombo();
  ShowZoomWindowAsChecked();
}

void ZoomControls::Deactivated() {
  // Pending events are handled first, so the focus test sees their result; the zoom window stays
  // shown when it holds the focus.
  events_.ProcessPendingEvents();
  if (!view_.ZoomWindowHasFocus()) HideZoomWindow();
}

void ZoomControls::HideZoomWindow() {
  if (!disabled_) SetZoomWindowVisible(false);
}

void ZoomControls::SetZoomWindowVisible(bool visible) {
  // shown_ is what PointerOverFloatingWindow checks.
  shown_ = visible;
  view_.SetZoomWindowVisible(visible);
}

void ZoomControls::UpdateZoomWindow() {
  if (disabled_ || !bar_.Checked(kShowZoom)) return;
  window_.Update(view_.Screen(),
                 {Factor(), bar_.Checked(kZoomGrid), settings_.Display.GridColour});
  view_.ZoomWindowChanged();
}

void ZoomControls::ClearZoomWindow() {
  window_.Clear();
  view_.ZoomWindowChanged();
}

bool ZoomControls::PointerOverFloatingWindow() {
  const ScreenPoint pointer = view_.Screen().PointerPosition();
  for (const ScreenRect& band : view_.Screen().FloatingBands()) {
    if (band.StrictlyContains(pointer)) return true;
  }
  // A hidden zoom window covers nothing.
  return !disabled_ && shown_ && window_.Outer().StrictlyContains(pointer);
}

void ZoomControls::ZoomWindowResized(const ScreenRect& outer, int innerWidth, int innerHeight) {
  window_.Resize(outer, innerWidth, innerHeight);
  KeepPlacement();
  view_.ZoomWindowChanged();
}

void ZoomControls::ZoomWindowMoved(int32_t left, int32_t top) {
  window_.Move(left, top);
  KeepPlacement();
}

void ZoomControls::PointerOverZoomWindow() { showStatus_(kDoubleClickHint); }

void ZoomControls::ZoomWindowDoubleClicked() {
  settings_.ZoomLevel = NextZoomLevel(settings_.ZoomLevel);
  // The combo is made to match the new level, then ZoomLevelChanged reads it back and clears the
  // old picture.
  bar_.SetSelectedIndex(kZoomLevel, settings_.ZoomLevel);
  ZoomLevelChanged();
}

void ZoomControls::KeepPlacement() {
  // Pixels times the ratio: 100 pixels at 15 twips per pixel is kept as 1500 twips.
  settings_.ZoomPlacement = {window_.ZWLeft * twipsPerPixelX_, window_.ZWTop * twipsPerPixelY_,
                             window_.ZWWidth * twipsPerPixelX_,
                             window_.ZWHeight * twipsPerPixelY_};
}

}  // namespace morvane
