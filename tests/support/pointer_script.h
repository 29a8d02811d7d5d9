// Presses, moves, releases and clicks sent to a mouse state machine of the
// drawing area as its view sends them.
#pragma once

#include "editing/pointer_event.h"

namespace morvane::testing {

template <typename Machine>
class PointerScript {
 public:
  explicit PointerScript(Machine& machine) : machine_(machine) {}

  void Press(double x, double y, MouseButton button = MouseButton::Left,
             KeyModifiers shift = KeyModifiers::None) {
    machine_.MouseDown({button, shift, x, y});
  }
  void Move(double x, double y, KeyModifiers shift = KeyModifiers::None) {
    machine_.MouseMove({MouseButton::None, shift, x, y});
  }
  void Release(double x, double y, MouseButton button = MouseButton::Left,
               KeyModifiers shift = KeyModifiers::None) {
    machine_.MouseUp({button, shift, x, y});
  }
  void Click(double x, double y, MouseButton button = MouseButton::Left,
             KeyModifiers shift = KeyModifiers::None) {
    Press(x, y, button, shift);
    Release(x, y, button, shift);
  }

 private:
  Machine& machine_;
};

}  // namespace morvane::testing
