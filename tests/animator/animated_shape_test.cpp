// The animated shape: its ends are the two shapes, its numbers round as the
// generated code rounds them, and ExampleAnimate's steps.
#include "animator/animated_shape.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animator/shape_deltas.h"
#include "display/shape_composition.h"
#include "support/drawing_objects.h"

namespace morvane {
namespace {

using testing::MakeBox;
using testing::MakePolygon;
using testing::MakeRectangle;
using ::testing::ElementsAre;

// Deltas between two lists of the same shapes; the test records a failure when they cannot be
// computed.
DrawingObjectList Deltas(const DrawingObjectList& initial, const DrawingObjectList& final) {
  Expected<DrawingObjectList> deltas = ComputeShapeDeltas(initial, final);
  EXPECT_TRUE(deltas.ok());
  return *deltas;
}

TEST(AnimatedShapeTest, TheEndsAreTheTwoShapesPixelForPixel) {
  const DrawingObjectList initial = {
      MakeRectangle(10, 10, 60, 40),
      MakeBox(ObjectType::RoundedRectangle, 30, 20, 90, 70, CombineMethod::Or, 4, 6),
      MakeBox(ObjectType::Ellipse, 20, 20, 50, 50, CombineMethod::Xor),
      MakePolygon({{0, 0}, {40, 5}, {10, 30}}, CombineMethod::Not)};
  const DrawingObjectList final = {
      MakeRectangle(15, 5, 80, 45),
      MakeBox(ObjectType::RoundedRectangle, 20, 30, 70, 90, CombineMethod::Or, 9, 1),
      MakeBox(ObjectType::Ellipse, 40, 10, 90, 60, CombineMethod::Xor),
      MakePolygon({{5, 5}, {60, 0}, {20, 50}}, CombineMethod::Not, FillMode::Winding)};
  const DrawingObjectList deltas = Deltas(initial, final);
  // At Anim 0 the animated region equals the initial shapes composed; at 1 it equals the final
  // ones.
  EXPECT_EQ(AnimatedShapeRegion(initial, deltas, 0), ComposeShapeRegion(initial));
  // The final polygon's own fill mode plays no part: the initial one's holds.
  DrawingObjectList finalInInitialMode = final;
  // Copies the final polygon and sets its Top, which holds the fill mode's code, to the initial
  // Alternate mode, since only the initial mode is used.
  auto polygon = std::make_shared<DrawingObject>(*final[3]);
  polygon->Top = CodeOf(FillMode::Alternate);
  finalInInitialMode[3] = polygon;
  EXPECT_EQ(AnimatedShapeRegion(initial, deltas, 1), ComposeShapeRegion(finalInInitialMode));
}

TEST(AnimatedShapeTest, NumbersRoundToTheNearestWithHalvesToEven) {
  struct Case {
    int32_t initial, delta;
    double anim;
    int32_t value;
  };
  // Worked cases: 10 + 0.5 × 5 = 12.5 gives 12; 10 + 0.5 × 7 = 13.5 gives 14; 10 − 0.5 × 5 = 7.5
  // gives 8; 0 + 1.5 gives 2; 10 − 0.25 × 20 = 5 is exact.
  const Case cases[] = {{10, 5, 0.5, 12}, {10, 7, 0.5, 14}, {10, -20, 0.25, 5},
                        {10, -5, 0.5, 8}, {0, 3, 0.5, 2},   {7, 100, 0, 7}};
  for (const Case& test : cases) {
    EXPECT_EQ(AnimatedValue(test.initial, test.delta, test.anim), test.value)
        << test.initial << " + " << test.anim << " * " << test.delta;
  }
}

TEST(AnimatedShapeTest, ARoundedCornerMovesThroughSizesNoRadiusHolds) {
  const DrawingObjectList initial = {
      MakeBox(ObjectType::RoundedRectangle, 0, 0, 40, 30, CombineMethod::Or, 2, 2)};
  const DrawingObjectList final = {
      MakeBox(ObjectType::RoundedRectangle, 0, 0, 40, 30, CombineMethod::Or, 3, 3)};
  // Corner sizes 4 and 6; half way the code builds 5.
  EXPECT_EQ(AnimatedShapeRegion(initial, Deltas(initial, final), 0.5),
            Region::RoundedRectangle(0, 0, 40, 30, 5, 5));
}

TEST(AnimatedShapeTest, ExampleAnimateStepsFromOneEndToTheOther) {
  // Four steps give five values that include both ends; a negative direction runs from 1 down to
  // 0.
  EXPECT_THAT(ExampleAnimateSteps(4, 1), ElementsAre(0, 0.25, 0.5, 0.75, 1));
  EXPECT_THAT(ExampleAnimateSteps(4, -1), ElementsAre(1, 0.75, 0.5, 0.25, 0));
  // Summed step by step, as the loop counter is: ten tenths fall just short of 1.
  const std::vector<double> tenths = ExampleAnimateSteps(10, 1);
  ASSERT_EQ(tenths.size(), 11u);
  // The last value is below 1 by less than 1e-9, because repeated addition of 0.1 does not reach
  // exactly 1.
  EXPECT_LT(tenths.back(), 1.0);
  EXPECT_NEAR(tenths.back(), 1.0, 1e-9);
  // Zero steps or a zero direction yield no steps at all.
  EXPECT_TRUE(ExampleAnimateSteps(0, 1).empty());
  EXPECT_TRUE(ExampleAnimateSteps(5, 0).empty());
}

}  // namespace
}  // namespace morvane
