// A Qt 6 window in the shape drawn in Morvane. Write the header first:
//   morvane-cli convert myshape.dat shape.h --kind qt
#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <algorithm>

#include "shape.h"

// The shape has no title bar to close it by: a click on it closes it.
class ShapedWindow : public QWidget {
 protected:
  void mousePressEvent(QMouseEvent *) override { close(); }
};

int main(int argc, char *argv[]) {
  QApplication application(argc, argv);
  ShapedWindow window;
  window.setWindowTitle("Morvane example");
  window.setWindowFlag(Qt::FramelessWindowHint);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(200, 16, 46));
  window.setPalette(palette);

  // The window reaches from (0, 0) to the shape's right and bottom edges.
  const QRect extent = shape_region().boundingRect();
  window.resize(std::max(1, extent.right() + 1), std::max(1, extent.bottom() + 1));
  shape_apply(&window);
  window.show();
  return application.exec();
}
