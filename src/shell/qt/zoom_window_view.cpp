/*
 * Shows the zoom window as a tool window kept above other windows, and reports its geometry,
 * pointer, activation and double clicks to ZoomControls, which owns the image and the settings.
 * Painting fills the button face colour, then draws the controls' current image at the top-left. A
 * press records the pointer and the window position. A move beyond the drag distance hands the
 * move to the window manager when it accepts it; otherwise the window follows the pointer's offset
 * until the button is released.
 */
#include "shell/qt/zoom_window_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <QWindow>

#include "display/drawing_area.h"
#include "platform/qt/raster_image.h"
#include "shell/zoom_controls.h"

namespace morvane {

ZoomWindowView::ZoomWindowView(ZoomControls& zoom, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      zoom_(zoom) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Opaque painting holds because paintEvent fills the whole rect before drawing the image.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  const ZoomWindow& window = zoom.Window();
  // Position of the frame, size inside it, as the main window keeps its own.
  move(window.ZWLeft, window.ZWTop);
  resize(std::max<int>(window.ZWWidth, 1), std::max<int>(window.ZWHeight, 1));
}

void ZoomWindowView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(ToQtColour(kButtonFaceColour)));
  painter.drawImage(0, 0, ToQImage(zoom_.Window().Image()));
}

void ZoomWindowView::resizeEvent(QResizeEvent*) {
  // Both the geometry and the client size are reported, with the same width and height standing
  // for both.
  zoom_.ZoomWindowResized({x(), y(), width(), height()}, width(), height());
  update();
}

void ZoomWindowView::moveEvent(QMoveEvent*) { zoom_.ZoomWindowMoved(x(), y()); }

void ZoomWindowView::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  dragging_ = false;
  pressedAt_ = event->globalPosition().toPoint();
  windowStart_ = pos();
}

void ZoomWindowView::mouseMoveEvent(QMouseEvent* event) {
  zoom_.PointerOverZoomWindow();
  if (pressed_ && event->buttons() != Qt::NoButton) Drag(event->globalPosition().toPoint());
}

void ZoomWindowView::Drag(const QPoint& pointer) {
  if (!dragging_) {
    if ((pointer - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
    dragging_ = true;
    // The window manager moves it where it can; the window follows by hand
    // where it cannot.
    if (windowHandle() != nullptr && windowHandle()->startSystemMove()) {
      // Once the system move has started, pressed_ is cleared so later moves in this press do not
      // also move the window by hand.
      pressed_ = false;
      return;
    }
  }
  move(windowStart_ + pointer - pressedAt_);
}

void ZoomWindowView::mouseReleaseEvent(QMouseEvent*) {
  pressed_ = false;
  dragging_ = false;
}

void ZoomWindowView::mouseDoubleClickEvent(QMouseEvent*) { zoom_.ZoomWindowDoubleClicked(); }

void ZoomWindowView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) zoom_.ZoomWindowActivated(isActiveWindow());
}

}  // namespace morvane
