// PointerEvent: a press, move or release of the drawing area as the editing
// tools receive it from the view.
#pragma once

namespace morvane {

// The numbers are those of the window system's button and shift masks, which
// scripts write too; any other number is kept and matches no button.
enum class MouseButton : int { None = 0, Left = 1, Right = 2, Middle = 4 };

// Modifier keys held, as flags.
enum class KeyModifiers : int { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };

constexpr KeyModifiers operator|(KeyModifiers a, KeyModifiers b) {
  return static_cast<KeyModifiers>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr KeyModifiers& operator|=(KeyModifiers& a, KeyModifiers b) { return a = a | b; }

// The one place mask numbers become typed values and back.
constexpr MouseButton MouseButtonFromCode(int code) { return static_cast<MouseButton>(code); }
constexpr KeyModifiers KeyModifiersFromMask(int mask) { return static_cast<KeyModifiers>(mask); }
constexpr int MaskOf(KeyModifiers modifiers) { return static_cast<int>(modifiers); }

struct PointerEvent {
  MouseButton Button = MouseButton::None;  // the one button pressed or released
  KeyModifiers Shift = KeyModifiers::None;
  // Pixels of the drawing area; the view floors them, the tools take them as given.
  double X = 0;
  double Y = 0;

  // Shift with Ctrl or Alt also held does not constrain.
  bool ShiftHeld() const { return Shift == KeyModifiers::Shift; }
};

}  // namespace morvane
