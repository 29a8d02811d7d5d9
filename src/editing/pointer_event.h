// PointerEvent: a press, move or release of the drawing area as the editing
// tools receive it from the view.
#pragma once

namespace morvane {

namespace MouseButtons {
constexpr int None = 0;
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
}  // namespace MouseButtons

namespace ShiftMasks {
constexpr int Shift = 1;
constexpr int Ctrl = 2;
constexpr int Alt = 4;
}  // namespace ShiftMasks

struct PointerEvent {
  int Button = MouseButtons::None;  // the one button pressed or released
  int Shift = 0;                    // ShiftMasks bits held
  // Pixels of the drawing area; the view floors them, the tools take them as given.
  double X = 0;
  double Y = 0;

  // Shift with Ctrl or Alt also held does not constrain.
  bool ShiftHeld() const { return Shift == ShiftMasks::Shift; }
};

}  // namespace morvane
