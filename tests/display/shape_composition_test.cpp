#include "display/shape_composition.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// ANDs with no row in common hide everything before them, whatever comes
// first: a drawable object, one that takes no part, or the ANDs themselves.
TEST(ShapeCompositionTest, ObjectsHiddenByLaterAndsLeaveTheSamePixels) {
  const auto unknown = static_cast<CombineMethod>(7);
  const DrawingObjectList documents[] = {
      {MakeRectangle(0, 0, 30, 30, CombineMethod::Or), MakeRectangle(0, 0, 30, 10, CombineMethod::And),
       MakeRectangle(5, 20, 25, 30, CombineMethod::And), MakeRectangle(2, 2, 8, 28, CombineMethod::Xor)},
      {MakePolygon({}, CombineMethod::Or), MakeRectangle(0, 0, 30, 10, CombineMethod::And),
       MakeRectangle(5, 20, 25, 30, CombineMethod::And), MakeRectangle(2, 2, 8, 28, CombineMethod::Or)},
      {MakeRectangle(0, 0, 30, 10, CombineMethod::And), MakeRectangle(5, 20, 25, 30, CombineMethod::And),
       MakeRectangle(2, 2, 8, 28, CombineMethod::Not)},
      {MakeRectangle(1, 1, 9, 9, CombineMethod::Or), MakeRectangle(0, 0, 30, 10, CombineMethod::And),
       MakeRectangle(5, 20, 25, 30, CombineMethod::And), MakeRectangle(2, 2, 8, 28, unknown),
       MakeRectangle(4, 4, 6, 26, CombineMethod::Xor)},
      {MakeRectangle(0, 0, 30, 30, CombineMethod::Or), MakeRectangle(3, 3, 3, 3, CombineMethod::And),
       MakeRectangle(2, 2, 8, 28, CombineMethod::And), MakeRectangle(4, 4, 6, 26, CombineMethod::Or)},
  };
  for (const DrawingObjectList& objects : documents) {
    EXPECT_TRUE(ComposeShapeRegion(objects) == ComposeShapeRegionSequentially(objects))
        << "document " << (&objects - documents);
  }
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

// Random objects of every type, within `extent` pixels of the origin; the
// type may be a code the window system does not know, a polygon may have no
// points.
class RandomObjects {
 public:
  explicit RandomObjects(uint32_t seed) : random_(seed) {}

  int Number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  DrawingObjectRef Make(ObjectType type, CombineMethod method, int extent) {
    if (type == ObjectType::Polygon) {
      auto polygon =
          MakePolygon({}, method, Number(1, 2) == 1 ? FillMode::Alternate : FillMode::Winding);
      const int points = Number(0, 7);
      for (int point = 0; point < points; ++point) {
        polygon->PolyPoints.push_back({Coordinate(-extent / 3, extent * 4 / 3),
                                       Coordinate(-extent / 3, extent * 4 / 3)});
      }
      return polygon;
    }
    const int16_t left = Coordinate(-extent / 3, extent);
    const int16_t top = Coordinate(-extent / 3, extent);
    const int16_t right = static_cast<int16_t>(left + Number(-extent / 6, extent * 2 / 3));
    const int16_t bottom = static_cast<int16_t>(top + Number(-extent / 6, extent * 2 / 3));
    return MakeBox(type, left, top, right, bottom, method, Coordinate(0, extent / 4),
                   Coordinate(0, extent / 4));
  }

 private:
  int16_t Coordinate(int low, int high) { return static_cast<int16_t>(Number(low, high)); }

  std::mt19937 random_;
};

void ExpectSweepMatchesTheChain(const DrawingObjectList& objects, int trial) {
  Region swept = ComposeShapeRegion(objects);
  Region sequential = ComposeShapeRegionSequentially(objects);
  ASSERT_TRUE(swept == sequential) << "trial " << trial << ": " << objects.size() << " objects";
}

// Random documents whose methods come in runs.
TEST(ShapeCompositionTest, BatchedRunsGiveTheSamePixelsAsTheSequentialChain) {
  RandomObjects random(20261212);
  for (int trial = 0; trial < 300; ++trial) {
    DrawingObjectList objects;
    auto randomMethod = [&] { return CombineMethodFromCode(static_cast<int16_t>(random.Number(0, 3))); };
    CombineMethod method = randomMethod();
    const int count = random.Number(1, 40);
    for (int index = 0; index < count; ++index) {
      if (random.Number(0, 3) == 0) method = randomMethod();
      const ObjectType type = ObjectTypeFromCode(static_cast<int16_t>(random.Number(0, 4)));
      objects.push_back(random.Make(type, method, 60));
    }
    ExpectSweepMatchesTheChain(objects, trial);
  }
}

// Any sequence: every object draws its own method, unknown codes included,
// with ANDs from rare to most; sizes from a few pixels to shapes whose
// corners the sweep walks again in several stretches.
TEST(ShapeCompositionTest, AnySequenceOfMethodsGivesTheSamePixelsAsTheSequentialChain) {
  RandomObjects random(7041);
  for (int trial = 0; trial < 600; ++trial) {
    const int count = random.Number(0, 50);
    const int andChance = random.Number(0, 8);
    const int extent = trial % 50 == 0 ? 1500 : random.Number(8, 120);
    DrawingObjectList objects;
    for (int index = 0; index < count; ++index) {
      const int16_t methodCode =
          random.Number(0, 9) < andChance ? 0 : static_cast<int16_t>(random.Number(-1, 5));
      const int16_t typeCode = static_cast<int16_t>(random.Number(-1, 5));
      objects.push_back(
          random.Make(ObjectTypeFromCode(typeCode), CombineMethodFromCode(methodCode), extent));
    }
    ExpectSweepMatchesTheChain(objects, trial);
  }
}

// Many figures over a small area, so that most lie wholly within later ORs
// and NOTs: of every type, by every method but AND, XORs between them.
TEST(ShapeCompositionTest, FiguresBeneathLaterOnesGiveTheSamePixelsAsTheSequentialChain) {
  RandomObjects random(2026);
  for (int trial = 0; trial < 40; ++trial) {
    const int extent = random.Number(40, 160);
    DrawingObjectList objects;
    for (int index = random.Number(50, 400); index > 0; --index) {
      const auto method = CombineMethodFromCode(static_cast<int16_t>(random.Number(1, 3)));
      const auto type = ObjectTypeFromCode(static_cast<int16_t>(random.Number(0, 3)));
      objects.push_back(random.Make(type, method, extent));
    }
    ExpectSweepMatchesTheChain(objects, trial);
  }
}

// ANDs over most of the area, each nearly holding what the later ones
// leave, so that each changes the shape on a few rows or none: boxes of
// every type, convex hexagons either way round, and polygons that are not
// convex.
TEST(ShapeCompositionTest, AndsOverMostOfTheAreaGiveTheSamePixelsAsTheSequentialChain) {
  RandomObjects random(1312);
  auto at = [](int value) { return static_cast<int16_t>(value); };
  for (int trial = 0; trial < 150; ++trial) {
    const int width = random.Number(20, 160), height = random.Number(20, 100);
    const int inset = random.Number(1, 12);
    DrawingObjectList objects;
    for (int index = random.Number(1, 60); index > 0; --index) {
      const auto method = CombineMethodFromCode(static_cast<int16_t>(random.Number(0, 3)));
      const auto type = ObjectTypeFromCode(static_cast<int16_t>(random.Number(0, 3)));
      if (method != CombineMethod::And) {
        objects.push_back(random.Make(type, method, std::min(width, height)));
        continue;
      }
      auto in = [&] { return random.Number(0, inset); };
      if (type != ObjectType::Polygon) {
        objects.push_back(MakeBox(type, at(in()), at(in()), at(width - in()), at(height - in()),
                                  method, at(random.Number(0, width / 3)),
                                  at(random.Number(0, height / 3))));
        continue;
      }
      std::vector<PolyPoint> hexagon = {
          {at(in()), at(height / 2)},          {at(width / 4 + in()), at(in())},
          {at(width * 3 / 4 - in()), at(in())}, {at(width - in()), at(height / 2)},
          {at(width * 3 / 4 - in()), at(height - in())}, {at(width / 4 + in()), at(height - in())}};
      if (random.Number(0, 1) == 0) std::reverse(hexagon.begin(), hexagon.end());
      // A notch makes it not convex.
      if (random.Number(0, 4) == 0) hexagon.insert(hexagon.begin() + 1, {at(width / 4), at(height / 2)});
      auto polygon = MakePolygon({}, method);
      polygon->PolyPoints = hexagon;
      objects.push_back(polygon);
    }
    ExpectSweepMatchesTheChain(objects, trial);
  }
}

}  // namespace
}  // namespace morvane
