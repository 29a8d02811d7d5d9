#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "display/band_builder.h"
#include "display/region.h"
#include "display/shape_composition.h"

namespace morvane {
namespace {

constexpr int kAlternate = 1;
constexpr int kWinding = 2;

Region Rectangles(std::vector<RegionRect> rectangles) { return Region::FromRectangles(rectangles); }

int64_t CeilDivide(int64_t numerator, int64_t denominator) {
  const int64_t quotient = numerator / denominator;
  return quotient * denominator < numerator ? quotient + 1 : quotient;
}

// The pixels of rows top..bottom-1 as the reference fills them, row by row
// from the exact crossing of every non-horizontal side rounded up (no
// stepping): sides cross the rows from their upper end to the row above
// their lower end, the left pixel is in and the right one out.
Region ModelPolygonRows(const std::vector<RegionPoint>& points, int fillMode, int32_t top,
                        int32_t bottom) {
  std::vector<RegionRect> rectangles;
  for (int32_t y = top; y < bottom; ++y) {
    std::vector<std::pair<int64_t, int>> crossings;
    RegionPoint previous = points.back();
    for (const RegionPoint& point : points) {
      const RegionPoint upper = point.y > previous.y ? previous : point;
      const RegionPoint lower = point.y > previous.y ? point : previous;
      if (upper.y <= y && y < lower.y) {
        const int64_t x =
            upper.x + CeilDivide((int64_t{y} - upper.y) * (int64_t{lower.x} - upper.x),
                                 int64_t{lower.y} - upper.y);
        crossings.push_back({x, point.y > previous.y ? 1 : -1});
      }
      previous = point;
    }
    std::sort(crossings.begin(), crossings.end());
    int winding = 0;
    for (size_t index = 0; index + 1 < crossings.size(); ++index) {
      winding += fillMode == kAlternate ? 1 : crossings[index].second;
      const bool inside = fillMode == kAlternate ? winding % 2 == 1 : winding != 0;
      if (!inside) continue;
      rectangles.push_back({static_cast<int32_t>(crossings[index].first), y,
                            static_cast<int32_t>(crossings[index + 1].first), y + 1});
    }
  }
  return Region::FromRectangles(rectangles);
}

Region ModelPolygon(const std::vector<RegionPoint>& points, int fillMode) {
  if (points.empty()) return Region();
  int32_t top = points.front().y;
  int32_t bottom = points.front().y;
  for (const RegionPoint& point : points) {
    top = std::min(top, point.y);
    bottom = std::max(bottom, point.y);
  }
  return ModelPolygonRows(points, fillMode, top, bottom);
}

TEST(PolygonRegionTest, FewerThanThreePointsOrNoAreaGiveNothing) {
  const std::vector<std::vector<RegionPoint>> cases = {
      {},
      {{5, 5}},
      {{5, 5}, {30, 20}},
      {{0, 0}, {5, 5}, {10, 10}},
      {{0, 0}, {5, 5}, {10, 10}, {5, 5}},
      {{0, 4}, {9, 4}, {3, 4}},
  };
  for (const std::vector<RegionPoint>& points : cases) {
    EXPECT_TRUE(Region::Polygon(points, kAlternate).IsEmpty()) << points.size();
    EXPECT_TRUE(Region::Polygon(points, kWinding).IsEmpty()) << points.size();
  }
}

TEST(PolygonRegionTest, HorizontalSidesAndRepeatedPointsLeaveRightAndBottomOut) {
  struct Case {
    const char* name;
    std::vector<RegionPoint> points;
    std::vector<RegionRect> expected;
  };
  const Case cases[] = {
      {"rectangle", {{0, 0}, {10, 0}, {10, 5}, {0, 5}}, {{0, 0, 10, 5}}},
      {"rectangle backwards", {{0, 5}, {10, 5}, {10, 0}, {0, 0}}, {{0, 0, 10, 5}}},
      {"staircase", {{0, 0}, {4, 0}, {4, 2}, {8, 2}, {8, 4}, {0, 4}}, {{0, 0, 4, 2}, {0, 2, 8, 4}}},
      {"duplicate, collinear and backtracking points",
       {{0, 0}, {0, 0}, {10, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 3}, {10, 5}, {0, 5}, {0, 2}},
       {{0, 0, 10, 5}}},
      {"triangle with a flat top",
       {{0, 0}, {4, 0}, {0, 4}},
       {{0, 0, 4, 1}, {0, 1, 3, 2}, {0, 2, 2, 3}, {0, 3, 1, 4}}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Region::Polygon(c.points, kAlternate) == Rectangles(c.expected)) << c.name;
    EXPECT_TRUE(Region::Polygon(c.points, kWinding) == Rectangles(c.expected)) << c.name;
  }
}

// Slanted sides: each row starts and ends at the exact crossing rounded up.
TEST(PolygonRegionTest, SelfIntersectingStarKeepsItsCentreOnlyWhenWinding) {
  const std::vector<RegionPoint> star = {{5, 0}, {8, 10}, {0, 3}, {10, 3}, {2, 10}};
  const std::vector<RegionRect> alternate = {
      {5, 1, 6, 3}, {0, 3, 5, 4}, {6, 3, 10, 4}, {2, 4, 4, 5},  {7, 4, 9, 5}, {3, 5, 4, 6},
      {7, 5, 8, 6}, {3, 7, 5, 9}, {6, 7, 8, 9},  {3, 9, 4, 10}, {7, 9, 8, 10}};
  const std::vector<RegionRect> winding = {{5, 1, 6, 3},  {0, 3, 10, 4}, {2, 4, 9, 5}, {3, 5, 8, 6},
                                           {4, 6, 7, 7},  {3, 7, 8, 8},  {3, 8, 5, 9}, {6, 8, 8, 9},
                                           {3, 9, 4, 10}, {7, 9, 8, 10}};
  EXPECT_TRUE(Region::Polygon(star, kAlternate) == Rectangles(alternate));
  EXPECT_TRUE(Region::Polygon(star, kWinding) == Rectangles(winding));
  // Any mode other than alternate winds.
  EXPECT_TRUE(Region::Polygon(star, 0) == Rectangles(winding));
  EXPECT_TRUE(Region::Polygon(star, 7) == Rectangles(winding));
}

TEST(PolygonRegionTest, OverlappingLoopIsAHoleOnlyForAlternate) {
  // A spiral whose inner loop runs the same way round as the outer one.
  const std::vector<RegionPoint> spiral = {{0, 0}, {8, 0}, {8, 8}, {2, 8},
                                           {2, 2}, {6, 2}, {6, 6}, {0, 6}};
  EXPECT_TRUE(Region::Polygon(spiral, kAlternate) ==
              Rectangles({{0, 0, 8, 2}, {0, 2, 2, 6}, {6, 2, 8, 6}, {2, 6, 8, 8}}));
  EXPECT_TRUE(Region::Polygon(spiral, kWinding) ==
              Rectangles({{0, 0, 8, 2}, {0, 2, 8, 6}, {2, 6, 8, 8}}));
}

TEST(PolygonRegionTest, RandomPolygonsMatchTheRoundedUpCrossings) {
  std::mt19937 random(73);
  auto number = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int trial = 0; trial < 400; ++trial) {
    std::vector<RegionPoint> points(static_cast<size_t>(number(3, 14)));
    for (RegionPoint& point : points) point = {number(-25, 25), number(-25, 25)};
    for (int fillMode : {kAlternate, kWinding}) {
      EXPECT_TRUE(Region::Polygon(points, fillMode) == ModelPolygon(points, fillMode))
          << "trial " << trial << " mode " << fillMode;
    }
  }
}

TEST(PolygonRegionTest, ExtremeCoordinatesNeitherOverflowNorDrift) {
  // 65,534 rows, each row ending at the exact crossing of the long side.
  const std::vector<RegionPoint> corner = {{-32767, -32767}, {32767, -32767}, {-32767, 32767}};
  Region triangle = Region::Polygon(corner, kWinding);
  EXPECT_EQ(triangle.BoundingBox(), (RegionRect{-32767, -32767, 32767, 32767}));
  EXPECT_EQ(triangle.Rectangles().size(), 65534u);
  for (int32_t y : {-32767, -1, 0, 1, 32766}) {
    EXPECT_TRUE(triangle.Contains(-y - 1, y)) << y;
    EXPECT_FALSE(triangle.Contains(-y, y)) << y;
  }
  // A slope that never lands on whole pixels, end to end.
  const std::vector<RegionPoint> sliver = {{-32767, -32767}, {32767, 32767}, {32766, 32767}};
  EXPECT_TRUE(Region::Polygon(sliver, kAlternate) == ModelPolygon(sliver, kAlternate));

  const int32_t low = std::numeric_limits<int32_t>::min();
  const int32_t high = std::numeric_limits<int32_t>::max();
  const std::vector<RegionPoint> wide = {{low, 0}, {high, 0}, {high, 4}};
  EXPECT_TRUE(Region::Polygon(wide, kAlternate) == ModelPolygon(wide, kAlternate));
  // A strip over the whole 32-bit height is one rectangle, found without
  // visiting its rows.
  const std::vector<RegionPoint> strip = {{0, low}, {5, low}, {5, high}, {0, high}};
  EXPECT_EQ(Region::Polygon(strip, kWinding).Rectangles(),
            (std::vector<RegionRect>{{0, low, 5, high}}));
}

TEST(PolygonRegionTest, LargestPolygonsStayCompact) {
  // 32,767 points round a circle of 1,000 rows: one rectangle per row.
  std::vector<RegionPoint> circle;
  const int count = 32767;
  for (int index = 0; index < count; ++index) {
    const double angle = 2 * 3.14159265358979 * index / count;
    circle.push_back({static_cast<int32_t>(std::lround(500 * std::cos(angle))),
                      static_cast<int32_t>(std::lround(500 * std::sin(angle)))});
  }
  Region disc = Region::Polygon(circle, kAlternate);
  EXPECT_EQ(disc.BoundingBox(), (RegionRect{-500, -500, 500, 500}));
  EXPECT_LE(disc.Rectangles().size(), 1000u);
  EXPECT_TRUE(disc.Contains(0, 0));

  // A comb of 8,191 teeth, each 1,000 rows tall, is one band.
  std::vector<RegionPoint> comb;
  for (int32_t tooth = 0; tooth < 8191; ++tooth) {
    comb.insert(comb.end(),
                {{2 * tooth, 1000}, {2 * tooth, 0}, {2 * tooth + 1, 0}, {2 * tooth + 1, 1000}});
  }
  std::vector<RegionRect> teeth = Region::Polygon(comb, kWinding).Rectangles();
  ASSERT_EQ(teeth.size(), 8191u);
  EXPECT_EQ(teeth.back(), (RegionRect{16380, 0, 16381, 1000}));
}

#if !defined(__SANITIZE_ADDRESS__)
// 5,000 points, 2,500 teeth each leaning 8,400 columns over 8,400 rows: every
// row holds about 2,000 spans and differs from the row above, some 17
// million rectangles in all, past the 2^24 a region once stopped at. (Two
// seconds here, too long under the address sanitizer, where the limit test
// below and the band builder's own tests run instead.)
TEST(PolygonRegionTest, APolygonOfMillionsOfRectanglesIsHeldWholeAndComposes) {
  DrawingObject teeth;
  teeth.ObjectType = ObjectType::Polygon;
  teeth.Top = CodeOf(FillMode::Alternate);
  std::vector<RegionPoint> points;
  for (int16_t tooth = 0; tooth < 2500; ++tooth) {
    teeth.PolyPoints.push_back({static_cast<int16_t>(6 * tooth), 0});
    teeth.PolyPoints.push_back({static_cast<int16_t>(6 * tooth + 8400), 8400});
    points.push_back({6 * tooth, 0});
    points.push_back({6 * tooth + 8400, 8400});
  }
  const Region region = Region::Polygon(points, kAlternate);
  EXPECT_GT(pixman_region32_n_rects(region.Native()), 1 << 24);
  // Written band by band into pixman's own storage, in its own form.
  EXPECT_TRUE(pixman_region32_selfcheck(const_cast<pixman_region32_t*>(region.Native())));
  for (int32_t y : {0, 1, 4199, 8398, 8399}) {
    EXPECT_TRUE(RegionInside(region, {-1, y, 32767, y + 1}) ==
                ModelPolygonRows(points, kAlternate, y, y + 1))
        << "row " << y;
  }
  EXPECT_TRUE(ComposeShapeRegion({std::make_shared<DrawingObject>(teeth)}) == region);
}
#endif

TEST(PolygonRegionTest, APolygonOfMoreRectanglesThanARegionHoldsIsRefusedByName) {
  // 16,383 teeth leaning over the full 16-bit height: about a billion
  // rectangles. The limit is lowered so as to be reached at once.
  std::vector<RegionPoint> teeth;
  for (int32_t tooth = 0; tooth < 16383; ++tooth) {
    teeth.push_back({-32768 + 2 * tooth, -32768});
    teeth.push_back({-768 + 2 * tooth, 32767});
  }
  const RegionLimitForTesting limit(100'000);
  try {
    Region::Polygon(teeth, kAlternate);
    ADD_FAILURE() << "the polygon was held";
  } catch (const RegionTooLarge& tooLarge) {
    // Never passed off as memory running out, nor as an empty shape.
    EXPECT_STREQ(tooLarge.what(),
                 "The shape has more than 268,435,454 rectangles, more than a region can hold.");
  }
}

}  // namespace
}  // namespace morvane
