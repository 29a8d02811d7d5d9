// Runs the editor in a real window on an X server (Xvfb under CTest), draws a
// rectangle with two clicks on the drawing area, and reads the screen back:
// the shape must be painted where it was drawn. Then it highlights an entry
// of the open File menu: the status bar must describe it.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

#include "shell/qt/drawing_area_view.h"
#include "shell/qt/main_win_view_qt.h"
#include "support/fake_event_pump.h"
#include "support/fake_user_dialogs.h"

namespace {

void Click(QWidget& area, QPoint at) {
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), area.mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&area, &event);
  }
}

void Move(QWidget& area, QPoint at) {
  QMouseEvent event(QEvent::MouseMove, QPointF(at), area.mapToGlobal(QPointF(at)), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&area, &event);
}

void Settle() {
  for (int round = 0; round < 20; ++round) QApplication::processEvents();
}

int Fail(const char* what) {
  std::fprintf(stderr, "editor screenshot: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  morvane::testing::FakeUserDialogs dialogs;
  morvane::testing::FakeEventPump events;
  morvane::MainWinViewQt window(dialogs, events);
  window.resize(800, 600);
  window.show();
  Settle();

  QWidget& area = window.AreaView();
  Click(area, {20, 20});
  Move(area, {120, 80});
  Click(area, {120, 80});
  Settle();
  if (window.Win().Document().DrawingObjects.size() != 1) return Fail("no rectangle was drawn");

  const QImage screen = window.screen()->grabWindow(0).toImage();
  auto pixelAt = [&](QPoint inArea) {
    const QPoint global = area.mapToGlobal(inArea);
    return screen.pixel(global) & 0xFFFFFF;
  };
  const QRgb red = qRgb(255, 0, 0) & 0xFFFFFF;
  if (pixelAt({21, 21}) != red || pixelAt({119, 79}) != red || pixelAt({70, 50}) != red) {
    return Fail("the rectangle is not painted where it was drawn");
  }
  if (pixelAt({19, 50}) == red || pixelAt({121, 50}) == red || pixelAt({70, 81}) == red) {
    return Fail("paint lies outside the rectangle");
  }
  std::puts("editor screenshot: the rectangle is painted where it was drawn");

  QMenu* file = window.menuBar()->actions().front()->menu();
  file->popup(window.mapToGlobal(QPoint(10, 30)));
  Settle();
  file->setActiveAction(window.ActionFor("Open"));
  Settle();
  if (window.statusBar()->currentMessage() != "Opens an existing Form file") {
    return Fail("a highlighted menu entry does not describe itself in the status bar");
  }
  file->close();
  std::puts("editor screenshot: a highlighted menu entry describes itself");
  return 0;
}
