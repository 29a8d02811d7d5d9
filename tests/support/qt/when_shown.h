// WhenShown: acts on a modal window once its event loop runs, for Qt tests
// that drive a dialog the code under test opens and waits on.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace morvane::testing {

// Runs act on the first visible top-level window of type Window; the window
// is closed afterwards in case a check failed before act closed it.
template <typename Window>
void WhenShown(std::function<void(Window&)> act) {
  QTimer::singleShot(0, [act] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* window = dynamic_cast<Window*>(widget);
      if (window && window->isVisible()) {
        act(*window);
        window->close();
        return;
      }
    }
    ADD_FAILURE() << "no window showed";
  });
}

}  // namespace morvane::testing
