/*
 * Paints the numerical editor's drawn controls and turns PictureButton's mouse events into its
 * optional callbacks. The picture button draws only the pixmap it was last given, and each other
 * widget draws inside its own rectangle from its current size.
 */
#include "shell/qt/edit_frame_widgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace morvane {
namespace {

const QColor kOutline(0, 0, 0);
const QColor kGuide(96, 96, 96);

QPen DottedPen() { return QPen(kGuide, 1, Qt::DotLine); }

}  // namespace

// ---- PictureButton ----

PictureButton::PictureButton(int size, QWidget* parent) : QWidget(parent) {
  // The size should match the pixmaps given to SetImage, which are drawn at (0, 0) unscaled.
  setFixedSize(size, size);
  // Hover is learnt from moves and the leave event, never from a grab.
  setMouseTracking(true);
}

void PictureButton::SetImage(const QPixmap& image) {
  image_ = image;
  update();
}

void PictureButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, image_);
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (hovered) hovered(at.x(), at.y());
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
  // This fires on press, not release; other buttons, or no handler, do nothing.
  if (event->button() == Qt::LeftButton && pressed) pressed();
}

void PictureButton::leaveEvent(QEvent*) {
  if (hovered) hovered(-1, -1);
}

// ---- the preview ----

void PreviewShapeWidget::SetForm(PreviewForm form) {
  form_ = form;
  update();
}

void PreviewShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, form_ == PreviewForm::Oval);
  painter.setPen(kOutline);
  // The outline is kept inside the widget: at 40 x 30 it runs from (0, 0) to (39, 29).
  const QRect box = rect().adjusted(0, 0, -1, -1);
  if (form_ == PreviewForm::Oval) {
    painter.drawEllipse(box);
    return;
  }
  painter.drawRect(box);
}

void GuideLineWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(DottedPen());
  // A square widget, 1 x 1 included, gets the horizontal line.
  if (width() >= height()) {
    painter.drawLine(0, 0, width() - 1, 0);
    return;
  }
  painter.drawLine(0, 0, 0, height() - 1);
}

void RoundedCornerWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel offsets put the one-pixel antialiased stroke on pixel centres.
  const qreal right = width() - 1.5;
  const qreal bottom = height() - 1.5;
  // The curve's centre: the radii reach from it to the top and the right side.
  const QPointF centre(width() * 0.45, height() * 0.55);
  QPainterPath corner;
  corner.moveTo(0.5, 0.5);
  corner.lineTo(centre.x(), 0.5);
  // The rectangle is centred on centre, with radius right - centre.x() across and centre.y() - 0.5
  // down; the arc goes clockwise from its top to its right side. At width 40 that gives right
  // 38.5, centre.x() 18 and a horizontal radius of 20.5.
  corner.arcTo(QRectF(2 * centre.x() - right, 0.5, 2 * (right - centre.x()),
                      2 * (centre.y() - 0.5)),
               90, -90);
  corner.lineTo(right, bottom);
  painter.fillRect(rect(), palette().window());
  painter.setPen(kOutline);
  painter.drawPath(corner);
  painter.setPen(DottedPen());
  painter.drawLine(QPointF(centre.x(), 0.5), centre);
  painter.drawLine(centre, QPointF(right, centre.y()));
}

}  // namespace morvane
