/*
 * Tests the geometry helpers behind the drawing tools: int16 rounding that sends halves to even
 * and saturates, grid snapping, the shift constraints for polygon segments and for boxes, the
 * clamp on a rounded rectangle's corner point, and the text of the position readout. Each helper
 * is checked on its own with worked values.
 */
#include "editing/drawing_geometry.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// Halves go to the even neighbour, so 1.5 and 2.5 both give 2. Values beyond the int16 range clamp
// to 32767 or -32768 instead of wrapping.
TEST(DrawingGeometryTest, RoundsHalvesToEvenAndSaturates) {
  EXPECT_EQ(RoundToInt16(1.5), 2);
  EXPECT_EQ(RoundToInt16(2.5), 2);
  EXPECT_EQ(RoundToInt16(-2.5), -2);
  EXPECT_EQ(RoundToInt16(10.4), 10);
  EXPECT_EQ(RoundToInt16(1e9), 32767);
  EXPECT_EQ(RoundToInt16(-1e9), -32768);
}

// Traced: 14/10 is 1.4, which rounds to 1 and gives 10. 15/10 and 25/10 are halves that both go to
// the even 2, giving 20. -6/4 is -1.5, which goes to -2 and gives -8.
TEST(DrawingGeometryTest, SnapsToTheNearestMultipleWithHalvesToEven) {
  EXPECT_EQ(SnapToGrid(14, 10), 10);
  EXPECT_EQ(SnapToGrid(15, 10), 20);
  EXPECT_EQ(SnapToGrid(25, 10), 20);
  EXPECT_EQ(SnapToGrid(26, 10), 30);
  EXPECT_EQ(SnapToGrid(-6, 4), -8);
  // A spacing below 1 would divide by zero or flip the grid: no snapping.
  EXPECT_EQ(SnapToGrid(14, 0), 14);
  EXPECT_EQ(SnapToGrid(14, -5), 14);
}

TEST(DrawingGeometryTest, ShiftMakesPolygonSegmentsVerticalOrHorizontal) {
  struct Case { double x, y, expectedX, expectedY; };
  const Case cases[] = {
      {30, 45, 10, 45},  // steeper: vertical
      {45, 30, 45, 10},  // flatter: horizontal
      {30, 30, 30, 10},  // a tie is horizontal
      {-5, 40, 10, 40},
  };
  for (const Case& c : cases) {
    double x = c.x;
    double y = c.y;
    // From the start 10,10 the point keeps the axis of its larger offset by magnitude and takes
    // the start's value on the other axis. For 30,45 the offsets are 20 and 35, so x becomes 10.
    // For -5,40 the offsets are -15 and 30, which is also vertical.
    ConstrainToAxis(x, y, 10, 10);
    EXPECT_EQ(x, c.expectedX) << c.x << "," << c.y;
    EXPECT_EQ(y, c.expectedY) << c.x << "," << c.y;
  }
}

TEST(DrawingGeometryTest, ShiftMakesBothBoxOffsetsTheLargerSignedOne) {
  struct Case { double x, y, expectedX, expectedY; };
  const Case cases[] = {
      {30, 15, 30, 30},
      {15, 30, 30, 30},
      {0, 5, 5, 5},      // offsets -10 and -5: both -5
      {20, 0, 20, 20},   // offsets 10 and -10: both 10
  };
  for (const Case& c : cases) {
    double x = c.x;
    double y = c.y;
    // Both offsets from 10,10 become the larger signed offset, not the larger magnitude. For 0,5
    // the offsets are -10 and -5, so -5 wins and the point becomes 5,5.
    ConstrainToSquare(x, y, 10, 10);
    EXPECT_EQ(x, c.expectedX) << c.x << "," << c.y;
    EXPECT_EQ(y, c.expectedY) << c.x << "," << c.y;
  }
}

TEST(DrawingGeometryTest, CornerPointStaysInTheTopLeftQuarterAndRoundsDown) {
  // A box of 21 by 40 has half-sizes 10.5 and 20. A point is held within them and floored, so
  // 30,30 gives 10,20, and with shift both take the smaller value, 10. It is also kept at least
  // one pixel in from the left and top, so -4,-4 becomes 1,1.
  const CornerBox box{0, 0, 21, 40};
  struct Case { double x, y; bool shift; double expectedX, expectedY; };
  const Case cases[] = {
      {30, 30, false, 10, 20},  // held at 10.5 (rounded down) and 20
      {30, 30, true, 10, 10},   // equal radii
      {-4, -4, false, 1, 1},    // at least one pixel in
      {3, 7, true, 3, 3},
      {7.9, 3.2, false, 7, 3},
  };
  for (const Case& c : cases) {
    double x = c.x;
    double y = c.y;
    ConstrainCornerPoint(x, y, box, c.shift);
    EXPECT_EQ(x, c.expectedX) << c.x << "," << c.y;
    EXPECT_EQ(y, c.expectedY) << c.x << "," << c.y;
  }
  double x = 5;
  double y = 5;
  // A 1 by 1 box has no room between the one-pixel minimum and the half-size, so the point falls
  // to the box's own left and top, 4,4.
  ConstrainCornerPoint(x, y, {4, 4, 5, 5}, false);  // too small for a corner
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 4);
}

TEST(DrawingGeometryTest, FormatsPositionsInShortestForm) {
  EXPECT_EQ(FormatPosition(120, 45), "120,45");
  // Negative zero prints as 0, and whole values print without a decimal point.
  EXPECT_EQ(FormatPosition(0, -0.0), "0,0");
  EXPECT_EQ(FormatPosition(-3, 7), "-3,7");
  EXPECT_EQ(FormatPosition(2.5, 1), "2.5,1");
}

}  // namespace
}  // namespace morvane
