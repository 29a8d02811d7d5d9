// TracerPictureBoxWidget: the tracer's picture box on screen: the picture
// with its traced edges, the preview rectangle, and the mouse for the core.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

namespace morvane {

class TraceEdgeForm;

class TracerPictureBoxWidget : public QWidget {
 public:
  TracerPictureBoxWidget(TraceEdgeForm& form, QWidget* parent);
  // The box's image, size and pointer changed.
  void BoxChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TraceEdgeForm& form_;
  QRect shownPart_;  // of the widget, the part `shown_` holds
  QImage shown_;
  bool imageStale_ = true;
};

}  // namespace morvane
