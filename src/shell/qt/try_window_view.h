// TryWindowView: the shape as a frameless top-level window masked to its
// region, dragged from anywhere, closed by Escape or a double click.
#pragma once

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "shell/try_window.h"

namespace morvane {

class TryWindowView : public QWidget {
 public:
  // Deletes itself when closed.
  explicit TryWindowView(TryWindowScene scene, QWidget* parent = nullptr);

  // The animation's step shown now (0 for a still shape).
  size_t FrameShown() const { return frame_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void ShowRegion(const Region& region);
  void NextFrame();

  TryWindowScene scene_;
  QImage background_;
  QTimer animation_;
  size_t frame_ = 0;
  // The pointer's offset from the window's corner while dragging.
  std::optional<QPoint> dragOffset_;
};

}  // namespace morvane
