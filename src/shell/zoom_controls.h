// ZoomControls: the zoom band's tools and the zoom window's visibility,
// which follows the "ShowZoom" tool while the editor is the active window.
#pragma once

#include <cstdint>

#include "ports/event_pump.h"
#include "shell/command_bar.h"
#include "shell/main_win_view.h"

namespace morvane {

class ZoomControls {
 public:
  // zoomLevel is the stored zoom level (the factor less 2), kept in the settings.
  ZoomControls(CommandBar& bar, MainWinView& view, EventPump& events, int16_t& zoomLevel)
      : bar_(bar), view_(view), events_(events), zoomLevel_(zoomLevel) {}

  // The zoom window is off for this run ("/NoZoomWindow").
  bool Disabled() const { return disabled_; }
  void Disable() { disabled_ = true; }

  // The zoom factor, 2 to 9.
  int16_t Factor() const { return static_cast<int16_t>(zoomLevel_ + 2); }

  // Fills "ZLevel" with the zoom factors 1:2 to 1:9 and selects Factor().
  void FillZoomLevelCombo();
  // The user chose an item of "ZLevel".
  void ZoomLevelChanged();
  // Unless the zoom window is off for this run, it shows exactly when the
  // "ShowZoom" tool is checked.
  void ShowZoomWindowAsChecked();
  // The zoom band was put back as it was at start-up.
  void BandRestored();
  // The editor became the active window, or stopped being it.
  void Activated() { ShowZoomWindowAsChecked(); }
  void Deactivated();

 private:
  CommandBar& bar_;
  MainWinView& view_;
  EventPump& events_;
  int16_t& zoomLevel_;
  bool disabled_ = false;
};

}  // namespace morvane
