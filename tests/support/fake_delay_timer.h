// A delay timer for tests: it never expires by itself; Expire runs what the
// latest Start left, as if the delay had passed.
#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include "ports/delay_timer.h"

namespace morvane::testing {

class FakeDelayTimer : public DelayTimer {
 public:
  bool running = false;
  std::chrono::milliseconds delay{0};
  int starts = 0;

  void Start(std::chrono::milliseconds newDelay, std::function<void()> expired) override {
    running = true;
    delay = newDelay;
    expired_ = std::move(expired);
    ++starts;
  }
  void Stop() override { running = false; }
  void Expire() {
    if (!running) return;
    running = false;
    expired_();
  }

 private:
  std::function<void()> expired_;
};

}  // namespace morvane::testing
