// TracerWindow: what the edge tracer's core asks of its window. The Qt
// window implements it; tests record the calls.
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/editor_settings.h"
#include "shell/help_window.h"

namespace morvane {

// The pointer shown over the picture box.
enum class PictureBoxPointer { UpArrow, CrossHair, Hourglass, Default };

// The window reports the end of What's This mode to
// TraceEdgeForm::WhatsThisModeEnded.
class TracerWindow : public HelpWindow {
 public:
  virtual ~TracerWindow() = default;
  // The status bar's simple text.
  virtual void SetStatusText(std::string_view text) = 0;
  // The picture box changed: its image, size, visibility, pointer or the
  // preview rectangle over it.
  virtual void PictureBoxChanged() = 0;
  // The options frame was shown or hidden, or an option changed.
  virtual void OptionsChanged() = 0;
  virtual void CaptureMouse(bool captured) = 0;
  // Whether the pointer, at x, y in the picture box's pixels, lies strictly
  // inside one of the toolbars.
  virtual bool PointerOverBand(double x, double y) = 0;
  // Placement in twips and state, as stored in the settings.
  virtual void ApplyPlacement(const WindowPlacement& placement, WindowState state) = 0;
  virtual WindowPlacement CurrentPlacement() = 0;
  virtual WindowState CurrentState() = 0;
  // Closes the window as its close box would; the window then runs
  // TraceEdgeForm::Unload.
  virtual void CloseWindow() = 0;
};

}  // namespace morvane
