// The about box on the offscreen platform: its window mask follows the
// swinging outline, and the keyboard closes it.
#include "animator/qt/about_form_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "support/qt/qt_test_application.h"

namespace morvane {
namespace {

// Converts each rectangle from AboutRegion's left, top, right and bottom edges to Qt's x, y, width
// and height, so a rectangle with left 2 and right 5 becomes width 3.
QRegion ExpectedMask(double anim, ScreenTwips twips) {
  QRegion mask;
  for (const RegionRect& rect : AboutRegion(anim, twips.x, twips.y).Rectangles())
    mask += QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  return mask;
}

class AboutFormViewTest : public ::testing::Test {
 protected:
  // A QApplication must exist before any widget is built, so one is made once for the whole suite.
  static void SetUpTestSuite() { testing::EnsureApplication(); }
  void SetUp() override { about.show(); }

  void Press(int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&about, &press);
  }

  frmAboutView about;
};

TEST_F(AboutFormViewTest, TheMaskFollowsTheOutlineTickByTick) {
  const ScreenTwips twips = TwipsPerPixelOf(nullptr);
  EXPECT_TRUE(about.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(about.mask(), ExpectedMask(0, twips));
  // Four ticks show step 3 of 9, with anim at 3/9, while Picture has already reached 4.
  for (int tick = 0; tick < 4; ++tick) about.Tick();
  // The fourth tick shows step 3.
  EXPECT_EQ(about.mask(), ExpectedMask(3 / 9.0, twips));
  EXPECT_EQ(about.Picture(), 4);
}

TEST_F(AboutFormViewTest, EscapeAndEnterCloseTheBox) {
  for (const int key : {Qt::Key_Escape, Qt::Key_Return}) {
    // Each key hides the box, so the box is shown again before the next key.
    about.show();
    Press(key);
    EXPECT_FALSE(about.isVisible()) << key;
  }
}

}  // namespace
}  // namespace morvane
