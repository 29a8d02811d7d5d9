// QtDelayTimer: the delay timer on a single-shot QTimer of the event loop.
#pragma once

#include <QTimer>
#include <functional>

#include "ports/delay_timer.h"

namespace morvane {

class QtDelayTimer : public DelayTimer {
 public:
  QtDelayTimer();
  void Start(std::chrono::milliseconds delay, std::function<void()> expired) override;
  void Stop() override;

 private:
  QTimer timer_;
  std::function<void()> expired_;
};

}  // namespace morvane
