/*
 * Checks the two steps that prepare an animation between two shapes. ShapesCompatible accepts a
 * pair only when both lists have the same length and each position agrees in object type, combine
 * method and number of points. ComputeShapeDeltas subtracts each initial field from the final one,
 * object by object. It refuses any difference outside the signed 16-bit range, with a message that
 * names the object and the field.
 */
#include "animator/shape_deltas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/drawing_objects.h"

namespace morvane {
namespace {

using testing::MakeBox;
using testing::MakePolygon;
using testing::MakeRectangle;

// Fill mode and coordinates may change between compatible shapes; length, order, type, method and
// number of points may not, as each row shows.
TEST(ShapeDeltasTest, CompatibleShapesMatchPositionByPosition) {
  const DrawingObjectList shape = {MakeRectangle(10, 20, 110, 70),
                                   MakePolygon({{1, 2}, {3, 4}}, CombineMethod::Xor)};
  struct Case {
    const char* name;
    DrawingObjectList other;
    bool compatible;
  };
  const Case cases[] = {
      {"itself", shape, true},
      {"moved, other fill mode",
       {MakeRectangle(-5, 0, 5, 9),
        MakePolygon({{7, 8}, {9, 10}}, CombineMethod::Xor, FillMode::Winding)},
       true},
      {"shorter", {MakeRectangle(10, 20, 110, 70)}, false},
      {"reordered", {shape[1], shape[0]}, false},
      {"ellipse for rectangle", {MakeBox(ObjectType::Ellipse, 10, 20, 110, 70), shape[1]}, false},
      {"other method", {MakeRectangle(10, 20, 110, 70, CombineMethod::And), shape[1]}, false},
      {"one more point",
       {shape[0], MakePolygon({{1, 2}, {3, 4}, {5, 6}}, CombineMethod::Xor)},
       false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ShapesCompatible(shape, row.other), row.compatible);
  }
}

TEST(ShapeDeltasTest, DifferencesAreFinalMinusInitial) {
  const DrawingObjectList initial = {
      MakeBox(ObjectType::RoundedRectangle, 10, 20, 110, 70, CombineMethod::Not, 4, 6),
      MakePolygon({{1, 2}, {3, 4}}, CombineMethod::Xor, FillMode::Alternate)};
  const DrawingObjectList final = {
      MakeBox(ObjectType::RoundedRectangle, 30, 20, 90, 90, CombineMethod::Not, 1, 16),
      MakePolygon({{11, -2}, {3, 40}}, CombineMethod::Xor, FillMode::Winding)};
  Expected<DrawingObjectList> deltas = ComputeShapeDeltas(initial, final);
  ASSERT_TRUE(deltas) << deltas.message();
  ASSERT_EQ(deltas->size(), 2u);
  // Worked: Left 10 to 30 gives 20, Right 110 to 90 gives -20, Bottom 70 to 90 gives 20, and the
  // rounding 4 to 1 and 6 to 16 gives -3 and 10. Top stays 20, so its delta stays at the default.
  DrawingObject box;
  box.Left = 20;
  box.Right = -20;
  box.Bottom = 20;
  box.RoundedRectX = -3;
  box.RoundedRectY = 10;
  // The delta equals an object with only these fields set, so type, method and fill mode hold
  // their default values in it.
  EXPECT_EQ(*(*deltas)[0], box);
  DrawingObject points;
  // Point by point: (11-1, -2-2) is (10,-4) and (3-3, 40-4) is (0,36); the change of fill mode is
  // not carried.
  points.PolyPoints = {{10, -4}, {0, 36}};
  EXPECT_EQ(*(*deltas)[1], points);

  Expected<DrawingObjectList> none = ComputeShapeDeltas(initial, initial);
  ASSERT_TRUE(none);
  EXPECT_EQ(*(*none)[0], DrawingObject{});
  // A polygon that does not move still has one zero delta per point, so its point count is kept.
  EXPECT_EQ((*none)[1]->PolyPoints, (std::vector<PolyPoint>{{0, 0}, {0, 0}}));
}

// From -30000 to 30000 is a difference of 60000, past 32767.
TEST(ShapeDeltasTest, DifferencesBeyondSixteenBitsAreRefused) {
  Expected<DrawingObjectList> box = ComputeShapeDeltas({MakeRectangle(-30000, 0, 0, 0)},
                                                       {MakeRectangle(30000, 0, 0, 0)});
  ASSERT_FALSE(box);
  EXPECT_EQ(box.message(),
            "The shapes are too far apart to animate: object 1 moves its left from -30000 to "
            "30000, a difference beyond the range -32768 to 32767.");
  // -2 minus 32767 is -32769, one below the range; objects and points are numbered from 1 in the
  // message.
  Expected<DrawingObjectList> point = ComputeShapeDeltas(
      {MakeRectangle(0, 0, 0, 0), MakePolygon({{0, 0}, {0, 32767}})},
      {MakeRectangle(0, 0, 0, 0), MakePolygon({{0, 0}, {0, -2}})});
  ASSERT_FALSE(point);
  EXPECT_NE(point.message().find("object 2 moves its point 2 Y from 32767 to -2"),
            std::string::npos);
  // The widest difference that fits is kept.
  EXPECT_TRUE(ComputeShapeDeltas({MakeRectangle(0, 0, 0, -32768)},
                                 {MakeRectangle(0, 0, 0, -1)}));
}

}  // namespace
}  // namespace morvane
