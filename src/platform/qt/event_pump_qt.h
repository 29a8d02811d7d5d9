// QtEventPump: lets the application's pending events run in the middle of
// long work, so progress bars repaint.
#pragma once

#include <QCoreApplication>

#include "ports/event_pump.h"

namespace morvane {

class QtEventPump : public EventPump {
 public:
  void ProcessPendingEvents() override { QCoreApplication::processEvents(); }
};

}  // namespace morvane
