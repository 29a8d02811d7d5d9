#include "tracer_window/qt/tracer_picture_box_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <vector>

#include "platform/qt/raster_image.h"
#include "platform/qt/pointer_events_qt.h"
#include "tracer_window/trace_edge_form.h"

namespace morvane {
namespace {

Qt::CursorShape CursorOf(PictureBoxPointer pointer) {
  switch (pointer) {
    case PictureBoxPointer::UpArrow:
      return Qt::UpArrowCursor;
    case PictureBoxPointer::CrossHair:
      return Qt::CrossCursor;
    case PictureBoxPointer::Hourglass:
      return Qt::WaitCursor;
    default:
      return Qt::ArrowCursor;
  }
}

// The part of the box within `part`, row by row from the box's own picture.
QImage ToQImage(const PictureBoxImage& box, const QRect& part) {
  QImage image(part.size(), QImage::Format_RGB32);
  if (image.isNull()) return image;
  std::vector<Colour> row(static_cast<size_t>(part.width()));
  for (int y = 0; y < part.height(); ++y) {
    box.ColourRow(part.top() + y, part.left(), part.left() + part.width(), row.data());
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < part.width(); ++x) line[x] = ToQtColour(row[static_cast<size_t>(x)]);
  }
  return image;
}

}  // namespace

TracerPictureBoxWidget::TracerPictureBoxWidget(TraceEdgeForm& form, QWidget* parent)
    : QWidget(parent), form_(form) {
  setMouseTracking(true);
  BoxChanged();
}

void TracerPictureBoxWidget::BoxChanged() {
  const TracerPictureBox& box = form_.PictureBox();
  imageStale_ = true;
  setFixedSize(box.InnerWidth(), box.InnerHeight());
  setCursor(CursorOf(box.Pointer()));
  update();
}

void TracerPictureBoxWidget::paintEvent(QPaintEvent* event) {
  // Only the part to paint is converted (Qt asks only for what shows), so a
  // picture of any size costs the window no more than its screen; it is
  // kept until the box changes or another part shows.
  const QRect exposed = event->rect() & rect();
  if (imageStale_ || !shownPart_.contains(exposed)) {
    shownPart_ = exposed;
    shown_ = ToQImage(form_.PictureBox().Image(), shownPart_);
    imageStale_ = false;
  }
  QPainter painter(this);
  painter.drawImage(exposed.topLeft(), shown_, exposed.translated(-shownPart_.topLeft()));
  const PreviewRectangle& preview = form_.PictureBox().Preview();
  if (!preview.Visible) return;
  painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(preview.Left, preview.Top, preview.Width, preview.Height));
}

void TracerPictureBoxWidget::mousePressEvent(QMouseEvent* event) {
  form_.MouseDown(PointerEventOf(*event, ButtonOf(event->button())));
}

void TracerPictureBoxWidget::mouseMoveEvent(QMouseEvent* event) {
  const bool leftHeld = (event->buttons() & Qt::LeftButton) != 0;
  form_.MouseMove(PointerEventOf(*event, leftHeld ? MouseButton::Left : MouseButton::None));
}

void TracerPictureBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
  form_.MouseUp(PointerEventOf(*event, ButtonOf(event->button())));
}

}  // namespace morvane
