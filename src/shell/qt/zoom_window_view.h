// ZoomWindowView: the zoom window: a small tool window above every other,
// sizable, without caption buttons, that shows the zoom window's image. It
// is dragged from anywhere with any button, and a double click changes the
// zoom level.
#pragma once

#include <QPoint>
#include <QWidget>

namespace morvane {

class ZoomControls;

class ZoomWindowView : public QWidget {
 public:
  // Placed where the zoom window's settings put it.
  ZoomWindowView(ZoomControls& zoom, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Moves the window with the pointer once it has gone the platform's drag
  // distance, so that the presses of a double click move nothing.
  void Drag(const QPoint& pointer);

  ZoomControls& zoom_;
  bool pressed_ = false;
  bool dragging_ = false;
  QPoint pressedAt_;    // the pointer, in screen pixels
  QPoint windowStart_;  // the window's position at the press
};

}  // namespace morvane
