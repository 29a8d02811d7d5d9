// DrawingAreaView: the widget that shows the drawing area (the core's
// persistent image, its background and the drawing overlay) and hands the
// pointer's presses, moves and releases, and files dropped on it, to the editor.
#pragma once

#include <QImage>
#include <QWidget>

#include "editing/pointer_event.h"
#include "platform/qt/pointer_events_qt.h"

namespace morvane {

class MainWin;


class DrawingAreaView : public QWidget {
 public:
  DrawingAreaView(MainWin& win, QWidget* parent = nullptr);

  // The persistent image, the background or the window region changed.
  void AreaChanged();
  // The previews or the gesture layer changed.
  void OverlayChanged() { update(); }
  void CaptureMouse(bool captured);
  // The numerical editor hides the area (false) while it takes its place.
  void SetShown(bool shown);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  // One local file may be dropped on the area; it opens once the drop is over.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ApplyWindowRegion();
  // Accepts a drag of one local file as a copy while the editor takes drops.
  void AnswerDrag(QDropEvent& event);

  MainWin& win_;
  QImage image_;  // the persistent image as last changed
  bool shown_ = true;
};

}  // namespace morvane
