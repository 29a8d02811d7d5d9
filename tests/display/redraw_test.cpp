/*
 * Checks that Redraw sizes the area's PersistentImage to its inner width and height and paints the
 * button-face colour, the background picture unscaled from the corner, the composed shape filled
 * or outlined, and grid dots. With PreviewClipped the shape goes to WindowRegion instead and is
 * not painted. The resize lock comes back as it was passed in.
 */
#include "display/redraw.h"

#include <gtest/gtest.h>

#include "support/drawing_objects.h"

namespace morvane {
namespace {

using testing::MakeRectangle;

constexpr Colour kRed = 255;
constexpr Colour kGrey = 8421504;

DrawingArea AreaOf(int width, int height) {
  DrawingArea area;
  area.InnerWidth = width;
  area.InnerHeight = height;
  return area;
}

TEST(RedrawTest, FillsTheComposedShapeOverTheBackground) {
  DrawingArea area = AreaOf(60, 40);
  area.BackgroundPicture = Raster(5, 5, 0x123456);
  bool resizeLock = false;
  Redraw({MakeRectangle(10, 10, 50, 30)}, DisplayPreferences{}, area, resizeLock);
  const Raster& image = area.PersistentImage;
  ASSERT_EQ(image.Width(), 60);
  ASSERT_EQ(image.Height(), 40);
  EXPECT_EQ(image.Pixel(10, 10), kRed);
  // The bounds 50 and 30 are exclusive: (49,29) is the shape's last pixel and (50,29) is
  // background.
  EXPECT_EQ(image.Pixel(49, 29), kRed);
  EXPECT_EQ(image.Pixel(50, 29), kButtonFaceColour);
  EXPECT_EQ(image.Pixel(4, 4), 0x123456u);  // the picture, unscaled from the corner
  EXPECT_EQ(image.Pixel(5, 5), kButtonFaceColour);
  EXPECT_FALSE(area.WindowRegion.has_value());
  EXPECT_FALSE(resizeLock);
}

TEST(RedrawTest, OutlinedModePaintsOnlyTheCombinedBoundary) {
  DrawingArea area = AreaOf(20, 10);
  DisplayPreferences preferences;
  preferences.FilledShapes = false;
  bool resizeLock = true;  // a redraw during start-up leaves the lock on
  Redraw({MakeRectangle(0, 0, 10, 5), MakeRectangle(5, 0, 15, 5)}, preferences, area, resizeLock);
  const Raster& image = area.PersistentImage;
  EXPECT_EQ(image.Pixel(0, 2), kRed);
  EXPECT_EQ(image.Pixel(14, 2), kRed);
  // Column 9 is the first rectangle's right edge but lies inside the union, so the outline follows
  // the combined shape, not each object.
  EXPECT_EQ(image.Pixel(9, 2), kButtonFaceColour);  // where the two objects meet
  EXPECT_EQ(image.Pixel(9, 0), kRed);
  EXPECT_TRUE(resizeLock);
}

TEST(RedrawTest, ClippedPreviewHandsTheShapeToTheWindowAndPaintsNothing) {
  DrawingArea area = AreaOf(20, 10);
  DisplayPreferences preferences;
  preferences.PreviewClipped = true;
  bool resizeLock = false;
  Redraw({MakeRectangle(2, 2, 6, 6)}, preferences, area, resizeLock);
  ASSERT_TRUE(area.WindowRegion.has_value());
  EXPECT_EQ(area.WindowRegion->Rectangles(), (std::vector<RegionRect>{{2, 2, 6, 6}}));
  // Inside the shape, yet still the background colour: nothing was painted.
  EXPECT_EQ(area.PersistentImage.Pixel(3, 3), kButtonFaceColour);

  // With no objects WindowRegion still holds a value, now an empty region.
  Redraw({}, preferences, area, resizeLock);
  EXPECT_TRUE(area.WindowRegion->IsEmpty());
}

TEST(RedrawTest, GridDotsSitOnEveryMultipleOfTheSpacingOverTheShape) {
  DrawingArea area = AreaOf(21, 11);
  DisplayPreferences preferences;
  preferences.GridOn = true;
  preferences.SnapSpacing = 10;
  bool resizeLock = false;
  Redraw({MakeRectangle(0, 0, 21, 11)}, preferences, area, resizeLock);
  int dots = 0;
  for (int y = 0; y < 11; ++y) {
    for (int x = 0; x < 21; ++x) {
      bool onGrid = x % 10 == 0 && y % 10 == 0;
      EXPECT_EQ(area.PersistentImage.Pixel(x, y), onGrid ? kGrey : kRed) << x << "," << y;
      dots += onGrid;
    }
  }
  // Multiples of 10 in a 21 x 11 area: x of 0, 10 and 20 times y of 0 and 10 gives six dots.
  EXPECT_EQ(dots, 6);

  // No spacing chosen yet: no dots.
  preferences.SnapSpacing = 0;
  Redraw({}, preferences, area, resizeLock);
  // With no objects either, (0,0) shows the plain background.
  EXPECT_EQ(area.PersistentImage.Pixel(0, 0), kButtonFaceColour);
}

}  // namespace
}  // namespace morvane
