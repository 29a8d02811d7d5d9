// An EventPump that counts how often pending events were let run.
#pragma once

#include "ports/event_pump.h"

namespace morvane::testing {

class FakeEventPump : public EventPump {
 public:
  int pumps = 0;
  void ProcessPendingEvents() override { ++pumps; }
};

}  // namespace morvane::testing
