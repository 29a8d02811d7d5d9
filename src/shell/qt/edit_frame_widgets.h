// The numerical editor's drawn controls: picture buttons, the preview
// shape, its dotted guide lines and the rounded-corner picture.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

#include "editing/overlay.h"

namespace morvane {

// A button that is only a picture; it reports the pointer over it and
// left presses, when asked to.
class PictureButton : public QWidget {
 public:
  PictureButton(int size, QWidget* parent);

  void SetImage(const QPixmap& image);
  // The pointer at (x, y) in the button's pixels; (-1, -1) when it left.
  std::function<void(int x, int y)> hovered;
  std::function<void()> pressed;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QPixmap image_;
};

// The object's outline as a rectangle or an oval filling the widget.
class PreviewShapeWidget : public QWidget {
 public:
  explicit PreviewShapeWidget(QWidget* parent) : QWidget(parent) {}
  void SetForm(PreviewForm form);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PreviewForm form_ = PreviewForm::Rectangle;
};

// A dotted line along the widget, across when it is wider than tall.
class GuideLineWidget : public QWidget {
 public:
  explicit GuideLineWidget(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The top-right corner of a rounded rectangle with the curve's two radii
// marked, pointing at the boxes that hold them.
class RoundedCornerWidget : public QWidget {
 public:
  explicit RoundedCornerWidget(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace morvane
