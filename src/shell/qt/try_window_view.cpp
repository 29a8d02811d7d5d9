#include "shell/qt/try_window_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "platform/qt/raster_image.h"
#include "platform/qt/region_qt.h"

namespace morvane {
namespace {

// The window covers the form's client area from its origin to the farthest
// pixel any step of the shape reaches.
QSize ClientSize(const TryWindowScene& scene) {
  RegionRect box = scene.Shape.BoundingBox();
  for (const Region& frame : scene.Frames) {
    const RegionRect reach = frame.BoundingBox();
    box.right = std::max(box.right, reach.right);
    box.bottom = std::max(box.bottom, reach.bottom);
  }
  return {std::max(box.right, 1), std::max(box.bottom, 1)};
}

}  // namespace

TryWindowView::TryWindowView(TryWindowScene scene, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), scene_(std::move(scene)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Try Window"));
  setFocusPolicy(Qt::StrongFocus);
  if (scene_.Background) background_ = ToQImage(*scene_.Background);
  setFixedSize(ClientSize(scene_));
  ShowRegion(scene_.Frames.empty() ? scene_.Shape : scene_.Frames.front());
  if (!scene_.Frames.empty()) {
    connect(&animation_, &QTimer::timeout, this, &TryWindowView::NextFrame);
    animation_.start(kTryAnimationTickMilliseconds);
  }
}

void TryWindowView::ShowRegion(const Region& region) {
  // An empty mask would show the whole window: a step that has no pixels
  // keeps one out of sight instead.
  setMask(region.IsEmpty() ? QRegion(-1, -1, 1, 1) : ToQRegion(region));
  update();
}

void TryWindowView::NextFrame() {
  frame_ = (frame_ + 1) % scene_.Frames.size();
  ShowRegion(scene_.Frames[frame_]);
}

void TryWindowView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgb(ToQtColour(scene_.ShapeColour)));
  if (!background_.isNull()) painter.drawImage(QPoint(0, 0), background_);
}

void TryWindowView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Like the generated forms, the window moves with the pointer from any of its pixels.
void TryWindowView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TryWindowView::mouseMoveEvent(QMouseEvent* event) {
  if (dragOffset_) move(event->globalPosition().toPoint() - *dragOffset_);
}

void TryWindowView::mouseReleaseEvent(QMouseEvent*) { dragOffset_.reset(); }

void TryWindowView::mouseDoubleClickEvent(QMouseEvent*) { close(); }

}  // namespace morvane
