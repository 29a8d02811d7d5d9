// RecordingTracerWindow: a tracer window for tests that records what the
// tracer's core asked of it, and closes as the real one does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tracer_window/tracer_window.h"

namespace morvane::testing {

class RecordingTracerWindow : public TracerWindow {
 public:
  std::string statusText;
  int pictureBoxChanges = 0;
  int optionsChanges = 0;
  std::vector<bool> captures;
  bool pointerOverBand = false;
  int whatsThisModes = 0;
  std::vector<int32_t> popupTopics;
  WindowPlacement placement;
  WindowState state = WindowState::Normal;
  int closeRequests = 0;
  // What the window runs as it closes (the form's close sequence).
  std::function<void()> onClose;

  void SetStatusText(std::string_view text) override { statusText = text; }
  void PictureBoxChanged() override { ++pictureBoxChanges; }
  void OptionsChanged() override { ++optionsChanges; }
  void CaptureMouse(bool captured) override { captures.push_back(captured); }
  bool PointerOverBand(double, double) override { return pointerOverBand; }
  void EnterWhatsThisMode() override { ++whatsThisModes; }
  void ShowPopupHelp(int32_t contextId) override { popupTopics.push_back(contextId); }
  void ApplyPlacement(const WindowPlacement& applied, WindowState appliedState) override {
    placement = applied;
    state = appliedState;
  }
  WindowPlacement CurrentPlacement() override { return placement; }
  WindowState CurrentState() override { return state; }
  void CloseWindow() override {
    ++closeRequests;
    if (onClose) onClose();
  }
};

}  // namespace morvane::testing
