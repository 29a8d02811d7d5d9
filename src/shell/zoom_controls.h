// ZoomControls: the zoom band's tools and the zoom window: its visibility,
// which follows the "ShowZoom" tool while the editor is the active window,
// its placement kept in the settings, and its magnified image.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "display/zoom_window.h"
#include "editing/drawing_tools_ports.h"
#include "ports/event_pump.h"
#include "shell/command_bar.h"
#include "shell/editor_settings.h"
#include "shell/main_win_view.h"

namespace morvane {

class ZoomControls : public ZoomFollower {
 public:
  using ShowStatus = std::function<void(std::string_view text)>;

  // settings holds the zoom level (the factor less 2), the zoom window's
  // placement in twips and the grid colour.
  ZoomControls(CommandBar& bar, MainWinView& view, EventPump& events, EditorSettings& settings,
               ShowStatus showStatus)
      : bar_(bar),
        view_(view),
        events_(events),
        settings_(settings),
        showStatus_(std::move(showStatus)) {}

  // The zoom window is off for this run ("/NoZoomWindow").
  bool Disabled() const { return disabled_; }
  void Disable();

  // The zoom factor, 2 to 9.
  int16_t Factor() const { return static_cast<int16_t>(settings_.ZoomLevel + 2); }
  const ZoomWindow& Window() const { return window_; }

  // Fills "ZLevel" with the zoom factors 1:2 to 1:9 and selects Factor().
  void FillZoomLevelCombo();
  // The user chose an item of "ZLevel".
  void ZoomLevelChanged();
  // Places the zoom window where its settings say, before it first shows.
  void LoadWindow(int twipsPerPixelX, int twipsPerPixelY);
  // Unless the zoom window is off for this run, it shows exactly when the
  // "ShowZoom" tool is checked.
  void ShowZoomWindowAsChecked();
  // Hides the zoom window, unless it is off for this run.
  void HideZoomWindow();
  // The zoom band was put back as it was at start-up.
  void BandRestored();
  // The editor's main window became the active window, or stopped being it.
  void Activated() { ShowZoomWindowAsChecked(); }
  void Deactivated();
  // The whole application became active, or another one did.
  void ApplicationActivated() { ShowZoomWindowAsChecked(); }
  void ApplicationDeactivated() { HideZoomWindow(); }

  // The pointer moved over the drawing area: the zoom window magnifies the
  // screen around it while "ShowZoom" is checked.
  void UpdateZoomWindow() override;
  void ClearZoomWindow() override;
  // The pointer lies over a floating toolbar band or the shown zoom window.
  bool PointerOverFloatingWindow() override;

  // Events of the zoom window: its outer placement and inner size in
  // pixels, a move, the pointer over it, a double click, its activation.
  void ZoomWindowResized(const ScreenRect& outer, int innerWidth, int innerHeight);
  void ZoomWindowMoved(int32_t left, int32_t top);
  void PointerOverZoomWindow();
  void ZoomWindowDoubleClicked();
  void ZoomWindowActivated(bool active) { window_.ZoomFocus = active; }

 private:
  void SetZoomWindowVisible(bool visible);
  // The settings keep the placement in twips.
  void KeepPlacement();

  CommandBar& bar_;
  MainWinView& view_;
  EventPump& events_;
  EditorSettings& settings_;
  ShowStatus showStatus_;
  ZoomWindow window_;
  int twipsPerPixelX_ = 15;
  int twipsPerPixelY_ = 15;
  bool disabled_ = false;
  bool shown_ = false;
};

}  // namespace morvane
