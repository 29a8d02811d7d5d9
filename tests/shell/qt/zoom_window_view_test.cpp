// The zoom window on the offscreen platform, where the screen cannot be
// read: it magnifies the editor's own rendering, moves when dragged, steps
// its factor on a double click, and goes while another application is active.
#include "shell/qt/zoom_window_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QStatusBar>

#include "shell/memory_settings_store.h"
#include "shell/qt/drawing_area_view.h"
#include "shell/qt/main_win_view_qt.h"
#include "support/fake_event_pump.h"
#include "support/fake_user_dialogs.h"
#include "support/qt/qt_test_application.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

// The cause button and the held buttons are passed separately, so moves during a right-button drag
// can report the right button as held.
void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

// What the platform reports when the user switches applications.
void ChangeApplicationState(Qt::ApplicationState state) {
  // Emits the signal directly on the application object. TearDown sets the state back to active so
  // it does not carry over into the next test.
  emit qGuiApp->applicationStateChanged(state);
}

class ZoomWindowViewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::EnsureApplication(); }

  // Builds a new main window on each call, so a test may Load more than once. /NoTipWindow is
  // always appended, and processing events afterwards lets the showing finish before any checks.
  void Load(std::vector<std::string> arguments = {}) {
    window = std::make_unique<MainWinViewQt>(dialogs, events);
    Win().Layout().SetFolder(folder.Path("layouts"));
    arguments.push_back("/NoTipWindow");
    Win().Load(store, arguments);
    QApplication::processEvents();
  }
  void TearDown() override { ChangeApplicationState(Qt::ApplicationActive); }

  MainWin& Win() { return window->Win(); }
  QWidget& Zoom() { return *window->ZoomView(); }

  testing::FakeUserDialogs dialogs;
  testing::FakeEventPump events;
  testing::TempFolder folder;
  MemorySettingsStore store;
  std::unique_ptr<MainWinViewQt> window;
};

TEST_F(ZoomWindowViewTest, ItShowsTheDrawingAreaMagnifiedAroundThePointer) {
  Load();
  ASSERT_NE(window->ZoomView(), nullptr);
  EXPECT_TRUE(Zoom().isVisible());
  EXPECT_TRUE(Zoom().windowFlags() & Qt::Tool);
  EXPECT_TRUE(Zoom().windowFlags() & Qt::WindowStaysOnTopHint);

  DrawingAreaView& area = window->AreaView();
  // A rectangle of two clicks, its corner at the pointer.
  for (const QPoint at : {QPoint(10, 10), QPoint(40, 30)}) {
    SendMouse(area, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    SendMouse(area, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(area, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }
  const QPoint pointer(40, 30);
  // The real cursor is moved as well, and the source rectangle below is worked out from the
  // pointer's global position.
  QCursor::setPos(area.mapToGlobal(pointer));
  SendMouse(area, QEvent::MouseMove, pointer, Qt::NoButton, Qt::NoButton);

  const ZoomWindow& zoom = Win().Zoom().Window();
  const QImage shownArea = area.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage shownZoom = Zoom().grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QPoint global = area.mapToGlobal(pointer);
  // At factor 2 each source pixel fills a 2 by 2 block of the zoom window, which is why the loop
  // maps x/2 and y/2 back to the source.
  const ScreenRect source = ZoomSourceRect({global.x(), global.y()}, zoom.Wdth, zoom.Hght, 2);
  const QPoint areaOrigin = area.mapToGlobal(QPoint(0, 0));
  // The cross-hair column is the source's middle, doubled. For a source 75 pixels wide, 75/2*2 =
  // 74.
  const int crossX = source.Width / 2 * 2;
  const int crossY = source.Height / 2 * 2;
  int compared = 0;
  for (int y = 0; y < zoom.Hght; ++y) {
    for (int x = 0; x < zoom.Wdth; ++x) {
      if (x == crossX || y == crossY) {
        ASSERT_EQ(shownZoom.pixel(x, y) & 0xFFFFFF, 0u) << "cross-hair at " << x << "," << y;
        continue;
      }
      const QPoint inArea = QPoint(source.Left + x / 2, source.Top + y / 2) - areaOrigin;
      // Zoom pixels whose source falls outside the drawing area are skipped, because only the
      // area's own rendering is magnified here.
      if (!shownArea.rect().contains(inArea)) continue;
      ASSERT_EQ(shownZoom.pixel(x, y), shownArea.pixel(inArea)) << x << "," << y;
      ++compared;
    }
  }
  // More than half of the window must have been compared, so a source rectangle lying off the area
  // cannot pass with nothing checked.
  EXPECT_GT(compared, zoom.Wdth * zoom.Hght / 2);
  // Inside the rectangle's corner, and the background beyond it.
  const QRgb red = qRgb(255, 0, 0);
  EXPECT_EQ(shownZoom.pixel(crossX - 3, crossY - 3), red);
  EXPECT_NE(shownZoom.pixel(crossX + 1, crossY + 1), red);
}

TEST_F(ZoomWindowViewTest, DraggingMovesItAfterTheDragDistanceAndADoubleClickStepsTheFactor) {
  Load();
  const QPoint start = Zoom().pos();
  // Moving one pixel short of the drag distance must not move the window, but the status bar
  // already shows the hint.
  const int nearby = QApplication::startDragDistance() - 1;
  SendMouse(Zoom(), QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
  SendMouse(Zoom(), QEvent::MouseMove, {5 + nearby, 5}, Qt::NoButton, Qt::RightButton);
  EXPECT_EQ(Zoom().pos(), start);
  EXPECT_EQ(window->statusBar()->currentMessage(), "Double click to change zoom level");
  SendMouse(Zoom(), QEvent::MouseMove, {35, 25}, Qt::NoButton, Qt::RightButton);
  SendMouse(Zoom(), QEvent::MouseButtonRelease, {35, 25}, Qt::RightButton, Qt::NoButton);
  // Once the drag distance is passed, the window moves by the whole offset from the press, 30,20,
  // and not just by the part beyond the threshold.
  EXPECT_EQ(Zoom().pos(), start + QPoint(30, 20));
  EXPECT_EQ(Win().Zoom().Window().ZWLeft, start.x() + 30);
  EXPECT_EQ(Win().Zoom().Window().ZWTop, start.y() + 20);

  // After this step Factor() reads 3, and the close below stores ZLevel as 1.
  SendMouse(Zoom(), QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(Win().Zoom().Factor(), 3);

  ASSERT_TRUE(window->close());
  EXPECT_FALSE(Zoom().isVisible());
  // ZWLeft is stored in twips: the window's new left pixel times the screen's twips per pixel.
  EXPECT_EQ(store.ReadSetting("Settings", "ZWLeft", ""),
            std::to_string((start.x() + 30) * window->ScreenFacts().TwipsPerPixelX));
  EXPECT_EQ(store.ReadSetting("Settings", "ZLevel", ""), "1");
}

TEST_F(ZoomWindowViewTest, AnotherApplicationsActivationHidesItUnlessNoSubclassing) {
  // Runs once with the activation hook and once with /NoSubclassing, which installs none. Load
  // replaces the window each round.
  for (const bool hooked : {true, false}) {
    Load(hooked ? std::vector<std::string>{} : std::vector<std::string>{"/NoSubclassing"});
    EXPECT_EQ(window->ActivationHookInstalled(), hooked);
    ChangeApplicationState(Qt::ApplicationInactive);
    // With the hook, going inactive hides the zoom window; without it, the window stays visible.
    EXPECT_EQ(Zoom().isVisible(), !hooked);
    ChangeApplicationState(Qt::ApplicationActive);
    EXPECT_TRUE(Zoom().isVisible());
    // Coming back shows it only while "ShowZoom" is checked.
    Win().RunCommand("ShowZoom");
    ChangeApplicationState(Qt::ApplicationInactive);
    ChangeApplicationState(Qt::ApplicationActive);
    EXPECT_FALSE(Zoom().isVisible());
    // Closing takes the hook off.
    ASSERT_TRUE(window->close());
    EXPECT_FALSE(window->ActivationHookInstalled());
  }
}

TEST_F(ZoomWindowViewTest, WithNoZoomWindowThereIsNone) {
  // With /NoZoomWindow no zoom view is created, and activation changes do not create one later.
  Load({"/NoZoomWindow"});
  EXPECT_EQ(window->ZoomView(), nullptr);
  ChangeApplicationState(Qt::ApplicationInactive);
  ChangeApplicationState(Qt::ApplicationActive);
  EXPECT_EQ(window->ZoomView(), nullptr);
}

}  // namespace
}  // namespace morvane
