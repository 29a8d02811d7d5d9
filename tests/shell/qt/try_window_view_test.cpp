// The try window: a frameless window cut to the shape's pixels, stepping
// through the animation, moved by dragging, closed by Escape or a double click.
#include "shell/qt/try_window_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "display/shape_composition.h"
#include "support/drawing_objects.h"
#include "support/qt/qt_test_application.h"

namespace morvane {
namespace {

// Press and double click carry the left button both as the cause and as held. A move has no cause
// but the left button held, and a release has the left button as cause with nothing held. The
// global position is mapped from the widget, so both coordinate systems point at the same spot.
void SendMouse(QWidget& widget, QEvent::Type type, QPoint at) {
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// A ring with a polygon notch: holes and slanted edges.
Region RingShape() {
  // An outer ellipse, then an inner ellipse combined with Xor, then a triangle combined with Not.
  return ComposeShapeRegion({testing::MakeBox(ObjectType::Ellipse, 10, 5, 70, 55),
                             testing::MakeBox(ObjectType::Ellipse, 25, 20, 55, 40,
                                              CombineMethod::Xor),
                             testing::MakePolygon({{60, 0}, {80, 30}, {40, 30}},
                                                  CombineMethod::Not)});
}

TEST(TryWindowViewTest, TheMaskIsTheRegionsPixelsAndEscapeClosesIt) {
  testing::EnsureApplication();
  const Region shape = RingShape();
  // The QPointer turns null once the window is deleted, and that is how the close is detected
  // later. This window gets no picture and no animation steps.
  QPointer<TryWindowView> window = new TryWindowView({shape, 0x0000FF, std::nullopt, {}});
  window->show();
  EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(window->isWindow());
  const RegionRect box = shape.BoundingBox();
  // The window reaches from 0,0 to the bounding box's right and bottom edges, so the region fits
  // at its own offsets.
  EXPECT_EQ(window->size(), QSize(box.right, box.bottom));
  const QRegion mask = window->mask();
  // The scan starts one pixel before 0 on each axis and runs through right and bottom, so the
  // mask's outer edges are checked along with its holes.
  for (int y = -1; y <= box.bottom; ++y) {
    for (int x = -1; x <= box.right; ++x) {
      ASSERT_EQ(mask.contains(QPoint(x, y)), shape.Contains(x, y)) << x << "," << y;
    }
  }
  const QImage painted = window->grab().toImage();
  // The colour stored as 0x0000FF reads back from Qt as 0xFF0000. Point 12,30 lies inside the
  // outer ellipse and left of the inner one.
  EXPECT_EQ(painted.pixel(12, 30) & 0xFFFFFF, 0xFF0000u);  // the shape colour, as Qt's RGB

  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(window, &escape);
  // Flushing deferred deletions lets a deleteLater from the Escape close take effect before the
  // pointer is checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

TEST(TryWindowViewTest, DragsFromAnywhereClosesOnADoubleClickAndAnimates) {
  testing::EnsureApplication();
  const Region still = Region::Rectangle(0, 0, 40, 30);
  const Region moved = Region::Ellipse(10, 10, 90, 50);
  QPointer<TryWindowView> window =
      new TryWindowView({still, 0x00FF00, Raster(8, 8, 0xFF0000), {still, moved}});
  window->move(100, 100);
  window->show();
  const RegionRect reach = moved.BoundingBox();
  // The size comes from the moved ellipse's bounding box, which is larger than the 40 by 30 still
  // rectangle.
  EXPECT_EQ(window->size(), QSize(reach.right, reach.bottom));  // room for every step
  EXPECT_EQ(window->mask(), QRegion(0, 0, 40, 30));
  const QImage painted = window->grab().toImage();
  // Inside the 8 by 8 picture, the stored 0xFF0000 reads back from Qt as 0x0000FF.
  EXPECT_EQ(painted.pixel(2, 2) & 0xFFFFFF, 0x0000FFu);    // the background picture
  EXPECT_EQ(painted.pixel(20, 20) & 0xFFFFFF, 0x00FF00u);  // the shape colour beyond it

  SendMouse(*window, QEvent::MouseButtonPress, {5, 5});
  SendMouse(*window, QEvent::MouseMove, {25, 15});
  SendMouse(*window, QEvent::MouseButtonRelease, {25, 15});
  // A drag from 5,5 to 25,15 is an offset of 20,10, so the window that started at 100,100 ends at
  // 120,110.
  EXPECT_EQ(window->pos(), QPoint(120, 110));

  // Waits up to 50 rounds of the event loop for the animation to move FrameShown off 0.
  for (int tick = 0; tick < 50 && window->FrameShown() == 0; ++tick) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  EXPECT_EQ(window->FrameShown(), 1u);
  // Point 50,30 lies in the moved ellipse but outside the 40 by 30 rectangle, so the mask followed
  // the step.
  EXPECT_TRUE(window->mask().contains(QPoint(50, 30)));

  SendMouse(*window, QEvent::MouseButtonDblClick, {5, 5});
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace morvane
