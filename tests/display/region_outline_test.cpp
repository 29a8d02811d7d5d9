// The outline of a region, filled even-odd, gives back exactly its pixels,
// one loop per boundary, with corners only where the outline turns.
#include <gtest/gtest.h>

#include <random>

#include "display/region_outline.h"
#include "display/shape_composition.h"

namespace morvane {
namespace {

// The pixels whose centres lie inside an odd number of loops: counts the
// vertical sides crossed by a ray from the centre to the left.
Region EvenOddFill(const std::vector<OutlineLoop>& loops, const RegionRect& box) {
  std::vector<RegionRect> pixels;
  for (int32_t y = box.top; y < box.bottom; ++y) {
    for (int32_t x = box.left; x < box.right; ++x) {
      int crossings = 0;
      for (const OutlineLoop& loop : loops) {
        for (size_t index = 0; index < loop.size(); ++index) {
          const RegionPoint& a = loop[index];
          const RegionPoint& b = loop[(index + 1) % loop.size()];
          // A vertical side counts when it lies at or left of the pixel and spans its row,
          // half-open in y so a corner shared by two sides counts once. For the loop
          // (1,2),(4,2),(4,6),(1,6), pixel (2,3) crosses only the side at x 1, one crossing,
          // filled; pixel (4,3) crosses both, two, empty.
          if (a.x == b.x && a.x <= x && std::min(a.y, b.y) <= y && y < std::max(a.y, b.y)) ++crossings;
        }
      }
      if (crossings % 2 == 1) pixels.push_back({x, y, x + 1, y + 1});
    }
  }
  return Region::FromRectangles(pixels);
}

void ExpectOutlineGivesPixels(const Region& region) {
  const std::vector<OutlineLoop> loops = RegionOutline(region);
  RegionRect box = region.BoundingBox();
  // Grown by one pixel on every side, so a loop that strays past the region's edge shows up as a
  // filled pixel in this ring.
  box = {box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
  EXPECT_TRUE(EvenOddFill(loops, box) == region);
  for (const OutlineLoop& loop : loops) {
    // Sides alternate horizontal and vertical, so a closed loop has an even number of corners and
    // at least four.
    ASSERT_GE(loop.size(), 4u);
    ASSERT_EQ(loop.size() % 2, 0u);
    for (size_t index = 0; index < loop.size(); ++index) {
      const RegionPoint& a = loop[index];
      const RegionPoint& b = loop[(index + 1) % loop.size()];
      const RegionPoint& c = loop[(index + 2) % loop.size()];
      // Exactly one coordinate shared rules out both diagonal sides and repeated points.
      EXPECT_TRUE((a.x == b.x) != (a.y == b.y)) << "sides are horizontal or vertical";
      // Three points in a row on one line would mean a corner where the outline does not turn.
      EXPECT_FALSE((a.x == b.x && b.x == c.x) || (a.y == b.y && b.y == c.y)) << "no straight corner";
    }
  }
}

Region Pixels(std::initializer_list<std::pair<int, int>> cells) {
  std::vector<RegionRect> pixels;
  for (auto [x, y] : cells) pixels.push_back({x, y, x + 1, y + 1});
  return Region::FromRectangles(pixels);
}

TEST(RegionOutlineTest, LoopsOfWorkedRegions) {
  struct Case {
    const char* name;
    Region region;
    size_t loops;
  };
  // A 10 by 10 square less its 4 by 4 middle: one loop outside, one around the hole.
  const Region ring = Region::Combine(Region::Rectangle(0, 0, 10, 10), Region::Rectangle(3, 3, 7, 7),
                                      CombineMode::Diff);
  const Case cases[] = {
      {"empty", Region(), 0},
      {"one pixel", Pixels({{5, 5}}), 1},
      {"rectangle", Region::Rectangle(-4, 2, 30, 9), 1},
      {"ring", ring, 2},
      {"two pixels touching at a corner", Pixels({{0, 0}, {1, 1}}), 2},
      // Pixels are joined by their sides, the outside also by corners: a
      // hole touching the outside at a corner is part of the outside.
      {"hole touching the outside at a corner", Region::Combine(Region::Rectangle(0, 0, 3, 3),
                                                                Pixels({{1, 1}, {2, 2}}), CombineMode::Diff),
       1},
      {"steps", Pixels({{0, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {2, 2}}), 1},
      {"ellipse", Region::Ellipse(0, 0, 40, 25), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectOutlineGivesPixels(c.region);
    EXPECT_EQ(RegionOutline(c.region).size(), c.loops);
  }
  // The exact loop of a rectangle: its four corners only, from the top-left along the top edge
  // first.
  EXPECT_EQ(RegionOutline(Region::Rectangle(1, 2, 4, 6)),
            (std::vector<OutlineLoop>{{{1, 2}, {4, 2}, {4, 6}, {1, 6}}}));
}

TEST(RegionOutlineTest, RandomCompositionsAndNoise) {
  // A fixed seed, so a failing region comes back on every run.
  std::mt19937 random(11);
  std::uniform_int_distribution<int> coordinate(0, 24);
  for (int round = 0; round < 60; ++round) {
    Region region;
    for (int object = 0; object < 6; ++object) {
      const int x1 = coordinate(random), y1 = coordinate(random);
      const int x2 = coordinate(random), y2 = coordinate(random);
      const Region part = object % 2 ? Region::Ellipse(x1, y1, x2, y2) : Region::Rectangle(x1, y1, x2, y2);
      // Casts 1 to 4 to CombineMode, so each object combines by one of those four modes with the
      // shape so far.
      region = Region::Combine(region, part, static_cast<CombineMode>(1 + random() % 4));
    }
    ExpectOutlineGivesPixels(region);
  }
  // Each pixel of a 20 by 20 square is set with even chance, giving many small loops and pixels
  // that touch only at corners.
  std::vector<RegionRect> noise;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      if (random() % 2) noise.push_back({x, y, x + 1, y + 1});
    }
  }
  ExpectOutlineGivesPixels(Region::FromRectangles(noise));
}

TEST(RegionOutlineTest, SvgIsOneEvenOddPathOverTheBoundingBox) {
  const Region ring = Region::Combine(Region::Rectangle(2, 1, 8, 7), Region::Rectangle(4, 3, 6, 5),
                                      CombineMode::Diff);
  // One path holds both loops, and the even-odd rule leaves the hole empty whichever way each loop
  // runs; size and viewBox come from the 6 by 6 bounding box at (2, 1).
  EXPECT_EQ(OutlineSvg(ring, 0x0000FF),
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6\" height=\"6\" viewBox=\"2 1 6 6\">\n"
            "<path fill=\"#FF0000\" fill-rule=\"evenodd\" d=\"M2 1H8V7H2ZM4 3V5H6V3Z\"/>\n</svg>\n");
}

}  // namespace
}  // namespace morvane
