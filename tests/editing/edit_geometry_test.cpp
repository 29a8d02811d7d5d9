/*
 * Table-driven tests pin down the editing geometry helpers: the arc cosine, the signed angle
 * between two rays, the inside test for outlines, hit testing with margins, grab zones of a press,
 * where an added polygon point is inserted, and which point lies near a position. Each test loops
 * over a case array under SCOPED_TRACE, so a failure names its case. Cases that change points work
 * on a copy.
 */
#include "editing/edit_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/drawing_objects.h"

namespace morvane {
namespace {

using testing::MakeBox;
using testing::MakePolygon;
using testing::MakeRectangle;

// Listed clockwise on a y-down screen: right along the top, then down and back left.
const std::vector<PolyPoint> kSquare = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};

TEST(EditGeometryTest, ArcCosUsesTheEditorsConstants) {
  // EXPECT_EQ demands exact results, so the ends of the range must give the truncated constant
  // 3.1415926 and exactly 0, not std::acos values.
  EXPECT_EQ(ArcCos(-1), 3.1415926);
  EXPECT_EQ(ArcCos(1), 0);
  // The midpoint must equal pi/2 to double precision, though the ends use the truncated constant.
  EXPECT_DOUBLE_EQ(ArcCos(0), 2 * std::atan(1.0));
  EXPECT_NEAR(ArcCos(0.5), std::acos(0.5), 1e-12);
}

TEST(EditGeometryTest, SignedAngleTurnsClockwiseOnTheScreen) {
  struct Case {
    const char* name;
    Position c, a, b;
    double angle;
  };
  // The first case has A straight above C and B to its right, and expects +1.5707963. That makes a
  // clockwise turn on the screen positive; reversing the rays gives the negative.
  const Case cases[] = {
      {"up to right", {0, 0}, {0, -10}, {10, 0}, 1.5707963},
      {"right to up", {0, 0}, {10, 0}, {0, -10}, -1.5707963},
      // B straight below counts as on the left: its bearing is 2pi - pi.
      {"right to down", {0, 0}, {10, 0}, {0, 10}, 6.2831852 - 3.1415926 - 1.5707963},
      {"down to right", {0, 0}, {0, 10}, {10, 0}, 1.5707963 - 3.1415926},
      {"same ray", {5, 5}, {9, 1}, {9, 1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // EXPECT_DOUBLE_EQ allows only a few ulps, so the expected sums must be built from the same
    // constants SignedAngle combines.
    EXPECT_DOUBLE_EQ(SignedAngle(c.c, c.a, c.b), c.angle);
  }
}

// A point counts as inside only when the outline winds around it once, in either direction. An
// outline traced twice winds twice and is outside, and no points is never inside.
TEST(EditGeometryTest, InsideMeansTheOutlineWindsOnce) {
  std::vector<PolyPoint> reversed(kSquare.rbegin(), kSquare.rend());
  std::vector<PolyPoint> twice = kSquare;
  twice.insert(twice.end(), kSquare.begin(), kSquare.end());
  struct Case {
    const char* name;
    const std::vector<PolyPoint>& points;
    Position point;
    bool inside;
  };
  const std::vector<PolyPoint> none;
  const std::vector<PolyPoint> large = {{0, 0}, {30000, 0}, {30000, 30000}};
  const Case cases[] = {
      {"clockwise", kSquare, {50, 50}, true},
      {"anticlockwise", reversed, {10, 90}, true},
      {"outside", kSquare, {150, 50}, false},
      {"circled twice", twice, {50, 50}, false},
      {"no points", none, {0, 0}, false},
      {"large polygon", large, {29000, 100}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsInsidePolygon(c.point, c.points), c.inside);
  }
}

// For polygons, (103,103) is 3 off on each axis from (100,100) and hits, while a 4-pixel gap
// misses. The box's margin is wider on the left: x=7 hits three outside, but on the right only 51
// hits.
TEST(EditGeometryTest, HitTestTakesPointsOrTheBoxWithItsMargins) {
  const auto polygon = MakePolygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  const auto empty = MakePolygon({});
  const auto box = MakeRectangle(10, 10, 50, 40);
  const auto reversed = MakeRectangle(50, 40, 10, 10);
  struct Case {
    const char* name;
    const DrawingObject& object;
    double x, y;
    bool hit;
  };
  const Case cases[] = {
      {"polygon inside", *polygon, 50, 50, true},
      {"near a point outside", *polygon, 103, 103, true},
      {"beyond 4 pixels", *polygon, 104, 100, false},
      {"polygon without points", *empty, 0, 0, false},
      {"left margin", *box, 7, 20, true},
      {"left margin end", *box, 6, 20, false},
      {"right margin", *box, 51, 39, true},
      {"right margin end", *box, 52, 39, false},
      {"corners in any order", *reversed, 51, 39, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HitTestObject(c.object, c.x, c.y), c.hit);
  }
}

// The box spans 10..50 by 10..40, and side zones reach a few pixels inside it. Point is one-based:
// (97,3) near the second vertex gives 2, and a press inside the polygon gives -1.
TEST(EditGeometryTest, GrabZonesOfAPress) {
  const auto box = MakeRectangle(10, 10, 50, 40);
  const auto reversed = MakeRectangle(50, 40, 10, 10);
  const auto rounded = MakeBox(ObjectType::RoundedRectangle, 0, 0, 100, 60, CombineMethod::Or,
                               20, 10);
  const auto smallCorner =
      MakeBox(ObjectType::RoundedRectangle, 0, 0, 100, 60, CombineMethod::Or, 4, 2);
  const auto polygon = MakePolygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  struct Case {
    const char* name;
    const DrawingObject& object;
    double x, y;
    GrabZones grab;
  };
  const GrabZones none;
  const GrabZones right{.RightSide = true};
  const GrabZones left{.LeftSide = true};
  const GrabZones rightBottom{.RightSide = true, .BottomSide = true};
  const GrabZones whole{.Whole = true};
  const GrabZones handle{.CornerHandle = true};
  const GrabZones top{.TopSide = true};
  const Case cases[] = {
      {"right side", *box, 49, 25, right},
      {"left side", *box, 7, 25, left},
      {"right and bottom", *box, 47, 38, rightBottom},
      {"whole", *box, 30, 25, whole},
      {"outside", *box, 52, 25, none},
      {"in order", *reversed, 49, 25, right},
      {"corner handle", *rounded, 18, 8, handle},
      {"handle wins over the top side", *smallCorner, 5, 1, handle},
      {"top beside the handle", *rounded, 30, 1, top},
      {"second point", *polygon, 97, 3, {.Point = 2}},
      {"whole polygon", *polygon, 50, 50, {.Point = -1}},
      {"beside the polygon", *polygon, 120, 50, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every field is compared, so a case fails if an extra zone is set as well.
    const GrabZones grab = FindGrabZones(c.object, c.x, c.y);
    EXPECT_EQ(grab.LeftSide, c.grab.LeftSide);
    EXPECT_EQ(grab.RightSide, c.grab.RightSide);
    EXPECT_EQ(grab.TopSide, c.grab.TopSide);
    EXPECT_EQ(grab.BottomSide, c.grab.BottomSide);
    EXPECT_EQ(grab.Whole, c.grab.Whole);
    EXPECT_EQ(grab.CornerHandle, c.grab.CornerHandle);
    EXPECT_EQ(grab.Point, c.grab.Point);
  }
}

// (50,2) lies by the edge from (0,0) to (100,0) and goes between them. (3,50) lies by the closing
// edge and is appended. A single point simply gets the new one after it.
TEST(EditGeometryTest, AddedPointsGoToTheNearestEdgeOrBesideTheNearestPoint) {
  struct Case {
    const char* name;
    std::vector<PolyPoint> points;
    PolyPoint added;
    std::vector<PolyPoint> result;
  };
  const Case cases[] = {
      {"on the top edge", kSquare, {50, 2}, {{0, 0}, {50, 2}, {100, 0}, {100, 100}, {0, 100}}},
      {"on the closing edge", kSquare, {3, 50}, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {3, 50}}},
      // No edge reaches it; the angle towards (0,100) is the larger.
      {"beside the nearest point", kSquare, {200, 150},
       {{0, 0}, {100, 0}, {200, 150}, {100, 100}, {0, 100}}},
      {"after a single point", {{10, 10}}, {20, 20}, {{10, 10}, {20, 20}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<PolyPoint> points = c.points;
    InsertPolygonPoint(points, c.added);
    EXPECT_EQ(points, c.result);
  }
}

TEST(EditGeometryTest, FirstPointNearIsTheFirstInListOrder) {
  // (7,7) is near both points, and the tie goes to index 0; the square's centre is near none.
  EXPECT_EQ(FirstPointNear(kSquare, 1, 1), 0u);
  EXPECT_EQ(FirstPointNear({{5, 5}, {6, 6}}, 7, 7), 0u);
  EXPECT_EQ(FirstPointNear(kSquare, 50, 50), std::nullopt);
}

}  // namespace
}  // namespace morvane
