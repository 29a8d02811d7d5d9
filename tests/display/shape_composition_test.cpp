#include "display/shape_composition.h"

#include <gtest/gtest.h>

#include <random>

#include "support/drawing_objects.h"

namespace morvane {
namespace {

using testing::MakeBox;
using testing::MakePolygon;
using testing::MakeRectangle;

TEST(ShapeCompositionTest, TheFirstDrawableObjectIsCopiedWhateverItsMethod) {
  // An empty polygon takes no part, so the NOT rectangle after it is copied.
  DrawingObjectList objects = {MakePolygon({}, CombineMethod::Or),
                               MakeRectangle(0, 0, 4, 3, CombineMethod::Not),
                               MakeRectangle(2, 0, 6, 3, CombineMethod::Xor)};
  Region shape = ComposeShapeRegion(objects);
  EXPECT_EQ(shape.Rectangles(),
            (std::vector<RegionRect>{{0, 0, 2, 3}, {4, 0, 6, 3}}));
}

TEST(ShapeCompositionTest, MethodsCombineWithTheShapeSoFar) {
  struct Case {
    CombineMethod method;
    std::vector<RegionRect> expected;
  };
  const Case cases[] = {
      {CombineMethod::And, {{2, 0, 4, 2}}},
      {CombineMethod::Or, {{0, 0, 6, 2}}},
      {CombineMethod::Xor, {{0, 0, 2, 2}, {4, 0, 6, 2}}},
      {CombineMethod::Not, {{0, 0, 2, 2}}},
  };
  for (const Case& c : cases) {
    DrawingObjectList objects = {MakeRectangle(0, 0, 4, 2), MakeRectangle(2, 0, 6, 2, c.method)};
    EXPECT_EQ(ComposeShapeRegion(objects).Rectangles(), c.expected) << CodeOf(c.method);
  }
}

TEST(ShapeCompositionTest, AnEmptyDocumentAndUnknownObjectsGiveNothing) {
  EXPECT_TRUE(ComposeShapeRegion({}).IsEmpty());
  DrawingObjectList unknown = {MakeBox(ObjectTypeFromCode(7), 0, 0, 5, 5)};
  EXPECT_TRUE(ComposeShapeRegion(unknown).IsEmpty());
}

// Random documents whose methods come in runs: the batched composition must
// give exactly the pixels of combining the objects one by one.
TEST(ShapeCompositionTest, BatchedRunsGiveTheSamePixelsAsTheSequentialChain) {
  std::mt19937 random(20261212);
  auto number = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int trial = 0; trial < 300; ++trial) {
    DrawingObjectList objects;
    auto randomMethod = [&] { return CombineMethodFromCode(static_cast<int16_t>(number(0, 3))); };
    CombineMethod method = randomMethod();
    const int count = number(1, 40);
    for (int index = 0; index < count; ++index) {
      if (number(0, 3) == 0) method = randomMethod();
      int16_t left = static_cast<int16_t>(number(-20, 60));
      int16_t top = static_cast<int16_t>(number(-20, 60));
      int16_t right = static_cast<int16_t>(left + number(-10, 40));
      int16_t bottom = static_cast<int16_t>(top + number(-10, 40));
      const ObjectType type = ObjectTypeFromCode(static_cast<int16_t>(number(0, 4)));
      if (type == ObjectType::Polygon) {
        auto polygon =
            MakePolygon({}, method, number(1, 2) == 1 ? FillMode::Alternate : FillMode::Winding);
        const int points = number(0, 7);
        for (int point = 0; point < points; ++point) {
          polygon->PolyPoints.push_back(
              {static_cast<int16_t>(number(-20, 80)), static_cast<int16_t>(number(-20, 80))});
        }
        objects.push_back(polygon);
        continue;
      }
      objects.push_back(MakeBox(type, left, top, right, bottom, method,
                                static_cast<int16_t>(number(0, 15)),
                                static_cast<int16_t>(number(0, 15))));
    }
    Region batched = ComposeShapeRegion(objects);
    Region sequential = ComposeShapeRegionSequentially(objects);
    ASSERT_TRUE(batched == sequential) << "trial " << trial;
  }
}

}  // namespace
}  // namespace morvane
