// EventPump: lets pending window events run in the middle of long work, so
// progress repaints (the platform's DoEvents).
#pragma once

namespace morvane {

class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual void ProcessPendingEvents() = 0;
};

}  // namespace morvane
