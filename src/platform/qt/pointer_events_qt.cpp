/*
 * Converts Qt's modifier flags, mouse buttons and mouse events into the core's KeyModifiers,
 * MouseButton and PointerEvent; PointerEventOf combines the other two.
 */
#include "platform/qt/pointer_events_qt.h"

#include <cmath>

namespace morvane {

KeyModifiers KeyModifiersOf(Qt::KeyboardModifiers modifiers) {
  KeyModifiers held = KeyModifiers::None;
  if (modifiers & Qt::ShiftModifier) held |= KeyModifiers::Shift;
  if (modifiers & Qt::ControlModifier) held |= KeyModifiers::Ctrl;
  if (modifiers & Qt::AltModifier) held |= KeyModifiers::Alt;
  return held;
}

MouseButton ButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return MouseButton::None;
  }
}

PointerEvent PointerEventOf(const QMouseEvent& event, MouseButton button) {
  // Floor, not truncation: x 3.7 gives 3 and x -0.5 gives -1, so points left of the widget stay
  // negative.
  return {button, KeyModifiersOf(event.modifiers()), std::floor(event.position().x()),
          std::floor(event.position().y())};
}

}  // namespace morvane
