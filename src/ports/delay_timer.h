// DelayTimer: a single-shot timer; starting it again restarts the delay, so
// a burst of starts ends in one expiry after the last.
#pragma once

#include <chrono>
#include <functional>

namespace morvane {

class DelayTimer {
 public:
  virtual ~DelayTimer() = default;
  // expired runs once, delay after the latest Start, unless Stop comes first.
  virtual void Start(std::chrono::milliseconds delay, std::function<void()> expired) = 0;
  virtual void Stop() = 0;
};

}  // namespace morvane
