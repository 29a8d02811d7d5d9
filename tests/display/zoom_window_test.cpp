// The zoom window's image: the source rectangle around the pointer, the
// magnification, the cross-hair and the grid.
#include "display/zoom_window.h"

#include <gtest/gtest.h>

#include "display/drawing_area.h"
#include "support/fake_screen_reader.h"

namespace morvane {
namespace {

// Colours the image checks expect: the cross-hair's and the grid's.
constexpr Colour kBlack = 0x000000;
constexpr Colour kGrid = 0x808080;

// Every screen pixel a colour of its own.
Raster NumberedDesktop(int width, int height) {
  Raster desktop(width, height, 0);
  for (int y = 0; y < height; ++y) {
    // The y * 1000 + x term differs for every pixel while the width stays under 1000, so any
    // misplaced source pixel shows up.
    for (int x = 0; x < width; ++x) desktop.SetPixel(x, y, 0x010000 + y * 1000 + x);
  }
  return desktop;
}

ZoomWindow WindowOfInnerSize(int width, int height) {
  ZoomWindow window;
  // The outer rectangle is stored as given; only the inner width and height set the image's size.
  window.Resize({500, 400, width + 8, height + 30}, width, height);
  return window;
}

TEST(ZoomWindowTest, TheSourceLiesAroundThePointerByItsParity) {
  struct Case {
    ScreenPoint pointer;
    ScreenRect source;
  };
  // 12.5 pixels left of the pointer, halves to even: 12 or 13 by parity.
  const Case cases[] = {
      {{100, 50}, {88, 40, 25, 20}},
      {{101, 50}, {88, 40, 25, 20}},
      {{103, 51}, {90, 41, 25, 20}},
      {{0, 0}, {-12, -10, 25, 20}},
  };
  for (const Case& test : cases) {
    // Source is 100 / 4 = 25 wide and 80 / 4 = 20 high, 10 rows above the pointer: x 100 gives 88
    // (12 left), 101 gives 88 and 103 gives 90 (13 left); y 50 gives 40, 51 gives 41.
    EXPECT_EQ(ZoomSourceRect(test.pointer, 100, 80, 4), test.source)
        << test.pointer.X << "," << test.pointer.Y;
  }
  // At zoom 3 the source is 33 square, 100 / 3 truncated, and starts 17 left of and above the
  // pointer.
  EXPECT_EQ(ZoomSourceRect({100, 50}, 100, 100, 3), (ScreenRect{83, 33, 33, 33}));
}

TEST(ZoomWindowTest, EachSourcePixelBecomesABlockUnderTheCrossHair) {
  testing::FakeScreenReader screen;
  screen.desktop = NumberedDesktop(300, 200);
  screen.pointer = {101, 50};
  ZoomWindow window = WindowOfInnerSize(100, 80);
  window.Update(screen, {4, false, kGrid});

  // One screen read per update, of exactly the source rectangle.
  ASSERT_EQ(screen.reads, std::vector<ScreenRect>{(ScreenRect{88, 40, 25, 20})});
  const Raster& image = window.Image();
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 100; ++x) {
      // 48 is (25 / 2) x 4 and 40 is (20 / 2) x 4, whatever the pointer's parity; the cross-hair
      // overwrites the magnified pixel beneath it.
      const bool crossHair = x == 48 || y == 40;
      // Each image pixel (x, y) shows source pixel (88 + x / 4, 40 + y / 4).
      const Colour expected = crossHair ? kBlack : screen.desktop.Pixel(88 + x / 4, 40 + y / 4);
      ASSERT_EQ(image.Pixel(x, y), expected) << x << "," << y;
    }
  }
}

TEST(ZoomWindowTest, ColumnsBeyondTheMagnifiedSourceKeepTheirPixels) {
  testing::FakeScreenReader screen;
  screen.desktop = NumberedDesktop(300, 200);
  screen.pointer = {150, 100};
  ZoomWindow window = WindowOfInnerSize(100, 60);
  window.Update(screen, {3, false, kGrid});
  // 33 source columns fill 99 of the 100.
  EXPECT_EQ(screen.reads.back().Width, 33);
  // Column 98 shows source column 98 / 3 = 32 and row 5 shows source row 5 / 3 = 1; column 99
  // keeps the background colour.
  EXPECT_EQ(window.Image().Pixel(98, 5), screen.desktop.Pixel(screen.reads.back().Left + 32,
                                                              screen.reads.back().Top + 1));
  EXPECT_EQ(window.Image().Pixel(99, 5), kButtonFaceColour);
}

TEST(ZoomWindowTest, TheGridFramesEveryMagnifiedPixel) {
  testing::FakeScreenReader screen;
  screen.desktop = Raster(100, 100, 0xFFFFFF);
  screen.pointer = {50, 50};
  ZoomWindow window = WindowOfInnerSize(20, 14);
  window.Update(screen, {4, true, kGrid});
  // The cross-hair, at (5 / 2) x 4 and (4 / 2) x 4 here, lies over the grid.
  for (int y = 0; y < 14; ++y) {
    for (int x = 0; x < 20; ++x) {
      // The grid lies on every fourth row and column, with the cross-hair drawn over it.
      const Colour expected = (x == 8 || y == 8)               ? kBlack
                              : (x % 4 == 0 || y % 4 == 0) ? kGrid
                                                               : 0xFFFFFF;
      ASSERT_EQ(window.Image().Pixel(x, y), expected) << x << "," << y;
    }
  }
}

TEST(ZoomWindowTest, ResizingAndClearingEmptyTheImage) {
  testing::FakeScreenReader screen;
  screen.desktop = Raster(100, 100, 0x0000FF);
  ZoomWindow window = WindowOfInnerSize(20, 20);
  window.Update(screen, {2, false, kGrid});
  // Clearing refills the whole image with the background colour.
  window.Clear();
  EXPECT_EQ(window.Image().Pixel(1, 1), kButtonFaceColour);

  // Resizing stores the new outer rectangle and inner size and rebuilds the image at that size,
  // filled with the background colour.
  window.Resize({10, 20, 60, 50}, 52, 30);
  EXPECT_EQ(window.Outer(), (ScreenRect{10, 20, 60, 50}));
  EXPECT_EQ(window.Wdth, 52);
  EXPECT_EQ(window.Hght, 30);
  EXPECT_EQ(window.Image().Width(), 52);
  EXPECT_EQ(window.Image().Pixel(1, 1), kButtonFaceColour);
}

TEST(ZoomWindowTest, EightStepsOfTheZoomLevelComeBackToTheStart) {
  // NextZoomLevel stays within 0 to 7 and wraps from 7 to 0, so eight steps from any level return
  // to it.
  for (int16_t start = 0; start <= 7; ++start) {
    int16_t level = start;
    for (int step = 0; step < 8; ++step) {
      level = NextZoomLevel(level);
      ASSERT_GE(level, 0);
      ASSERT_LE(level, 7);
    }
    EXPECT_EQ(level, start);
  }
  EXPECT_EQ(NextZoomLevel(7), 0);
}

}  // namespace
}  // namespace morvane
