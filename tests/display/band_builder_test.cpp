/*
 * Checks that BandBuilder turns rows of horizontal spans into a pixman-backed Region that matches,
 * rectangle for rectangle, what Region::FromRectangles builds from the same pixels. Built feeds
 * every Rows entry to AddRows in order and calls Build once at the end, and Valid runs pixman's
 * self-check on the native region. The cases cover empty input, merging of equal touching rows,
 * RegionInside compared with an And against a box, and the rectangle limit set by
 * RegionLimitForTesting.
 */
#include "display/band_builder.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace morvane {
namespace {

// The input for one AddRows call: every row from top up to bottom has the same spans, each a left
// and right edge in the same terms as RegionRect.
struct Rows {
  int32_t top;
  int32_t bottom;
  std::vector<Span> spans;
};

Region Built(const std::vector<Rows>& rows) {
  BandBuilder bands;
  for (const Rows& row : rows) bands.AddRows(row.top, row.bottom, row.spans);
  return bands.Build();
}

// pixman_region32_selfcheck takes a non-const pointer, hence the const_cast; it reports whether
// the region keeps pixman's band invariants.
bool Valid(const Region& region) {
  return pixman_region32_selfcheck(const_cast<pixman_region32_t*>(region.Native()));
}

TEST(BandBuilderTest, RowsBecomeBandsInTheFormPixmanBuildsThem) {
  std::vector<Rows> manyRows;
  std::vector<RegionRect> manyRectangles;
  // 500 one-pixel rows whose first span is 1 + y % 7 wide, so no two neighbouring rows are equal
  // and nothing merges: 1000 rectangles, enough to make the builder's storage grow many times.
  for (int32_t y = 0; y < 500; ++y) {
    manyRows.push_back({y, y + 1, {{0, 1 + y % 7}, {10, 12}}});
    manyRectangles.insert(manyRectangles.end(), {{0, y, 1 + y % 7, y + 1}, {10, y, 12, y + 1}});
  }
  struct Case {
    const char* name;
    std::vector<Rows> rows;
    std::vector<RegionRect> pixels;
  };
  // "rows without spans" includes a row from 4 to 4 of zero height, and both must add nothing; two
  // equal rows touching at y 1 merge into one band from 0 to 3, while a gap at y 1 or a different
  // band between them keeps them apart.
  const Case cases[] = {
      {"nothing", {}, {}},
      {"rows without spans", {{0, 4, {}}, {4, 4, {{0, 3}}}}, {}},
      {"one rectangle", {{2, 5, {{1, 4}}}}, {{1, 2, 4, 5}}},
      {"equal rows joined", {{0, 1, {{0, 5}, {7, 9}}}, {1, 3, {{0, 5}, {7, 9}}}},
       {{0, 0, 5, 3}, {7, 0, 9, 3}}},
      {"equal rows apart", {{0, 1, {{0, 5}}}, {2, 3, {{0, 5}}}}, {{0, 0, 5, 1}, {0, 2, 5, 3}}},
      {"a band between equal rows",
       {{0, 1, {{0, 5}}}, {1, 2, {{0, 6}}}, {2, 3, {{0, 5}}}},
       {{0, 0, 5, 1}, {0, 1, 6, 2}, {0, 2, 5, 3}}},
      {"wider below", {{-3, 0, {{-8, -2}}}, {0, 9, {{-9, -4}, {0, 30}}}},
       {{-8, -3, -2, 0}, {-9, 0, -4, 9}, {0, 0, 30, 9}}},
      {"storage grown many times", manyRows, manyRectangles},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Region built = Built(test.rows);
    // The rectangle lists, and not only the pixels covered, are compared, so the builder must give
    // the exact banded form pixman itself makes.
    const Region expected = Region::FromRectangles(test.pixels);
    EXPECT_TRUE(Valid(built));
    EXPECT_EQ(built.Rectangles(), expected.Rectangles());
    EXPECT_EQ(built.BoundingBox(), expected.BoundingBox());
    // pixman copies, combines and frees it as a region of its own.
    Region copy = built;
    // An empty Xor proves the pixels are the same; the union with a box around it then runs
    // pixman's own combine on the built region's data, and the result must still pass the
    // self-check.
    EXPECT_TRUE(Region::Combine(copy, expected, CombineMode::Xor).IsEmpty());
    copy = Region::Combine(copy, Region::Rectangle(-100, -100, 100, 100), CombineMode::Or);
    EXPECT_TRUE(Valid(copy));
  }
}

TEST(BandBuilderTest, ARegionInsideABoxIsItsIntersectionWithTheBox) {
  // A fixed seed makes failures repeat; each trial takes up to 12 rectangles within -20..20,
  // swapped into order so left is at most right and top at most bottom, which lets empty
  // rectangles through.
  std::mt19937 random(29);
  auto number = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<RegionRect> rectangles(static_cast<size_t>(number(0, 12)));
    for (RegionRect& r : rectangles) {
      r = {number(-20, 20), number(-20, 20), number(-20, 20), number(-20, 20)};
      if (r.left > r.right) std::swap(r.left, r.right);
      if (r.top > r.bottom) std::swap(r.top, r.bottom);
    }
    const Region region = Region::FromRectangles(rectangles);
    const int32_t left = number(-25, 25);
    const int32_t top = number(-25, 25);
    const RegionRect box{left, top, left + number(0, 30), top + number(0, 30)};
    // RegionInside must give exactly the rectangles of pixman's own intersection with the box.
    const Region inside = RegionInside(region, box);
    const Region expected = Region::Combine(
        region, Region::Rectangle(box.left, box.top, box.right, box.bottom), CombineMode::And);
    EXPECT_EQ(inside.Rectangles(), expected.Rectangles()) << "trial " << trial;
    EXPECT_TRUE(Valid(inside)) << "trial " << trial;
  }
}

TEST(BandBuilderTest, PastTheLimitTheRegionIsRefusedByNameAndTheLimitComesBack) {
  std::vector<Rows> rows = {{0, 1, {{0, 1}, {2, 3}}}, {1, 9, {{0, 1}, {2, 3}}}};
  {
    const RegionLimitForTesting limit(3);
    // Lengthening a band adds no rectangles.
    EXPECT_EQ(Built(rows).Rectangles().size(), 2u);
    // The third row's two spans differ from the band above, so they add two new rectangles: four,
    // past the limit of 3, and Build throws RegionTooLarge.
    rows.push_back({9, 10, {{0, 3}, {4, 5}}});
    EXPECT_THROW(Built(rows), RegionTooLarge);
  }
  // Outside the scope the same rows build all four rectangles.
  EXPECT_EQ(Built(rows).Rectangles().size(), 4u);
}

}  // namespace
}  // namespace morvane
