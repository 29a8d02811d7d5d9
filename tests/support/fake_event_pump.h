// An EventPump that counts how often pending events were let run, and can
// run a test's own code there.
#pragma once

#include <functional>

#include "ports/event_pump.h"

namespace morvane::testing {

class FakeEventPump : public EventPump {
 public:
  int pumps = 0;
  // Runs as a window event would while the events are let run.
  std::function<void()> onPump;
  void ProcessPendingEvents() override {
    ++pumps;
    if (onPump) onPump();
  }
};

}  // namespace morvane::testing
