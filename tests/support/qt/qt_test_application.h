// The one QApplication that the Qt tests of the binary share, made on first
// use on the offscreen platform.
#pragma once

#include <QApplication>

namespace morvane::testing {

inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "morvane_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  (void)application;
}

}  // namespace morvane::testing
