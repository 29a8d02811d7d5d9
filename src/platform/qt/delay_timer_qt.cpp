/*
 * A one-shot delay over a QTimer: Start replaces the callback and restarts the timer, and Stop
 * cancels it without calling the callback.
 */
#include "platform/qt/delay_timer_qt.h"

#include <utility>

namespace morvane {

QtDelayTimer::QtDelayTimer() {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    // An empty callback is skipped.
    if (expired_) expired_();
  });
}

void QtDelayTimer::Start(std::chrono::milliseconds delay, std::function<void()> expired) {
  expired_ = std::move(expired);
  timer_.start(delay);
}

void QtDelayTimer::Stop() { timer_.stop(); }

}  // namespace morvane
