/*
 * Sizes the window to its contents, then centres it on its owner's screen, or on the primary
 * screen when it has no owner. It does nothing when no screen is found.
 */
#include "shell/qt/center_on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace morvane {

void CenterOnScreen(QWidget& window) {
  window.adjustSize();
  const QWidget* owner = window.parentWidget();
  const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  // For a screen 1920 wide at x 0 and a window 300 wide, x is (1920-300)/2 = 810.
  window.move(area.x() + (area.width() - window.width()) / 2,
              area.y() + (area.height() - window.height()) / 2);
}

}  // namespace morvane
