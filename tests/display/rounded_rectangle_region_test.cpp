// Rounded rectangle and ellipse regions: hand-checked shapes, corners the
// ellipse walk alone leaves incomplete, and boxes at the ends of the range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "display/band_builder.h"
#include "display/region.h"
#include "display/rounded_rectangle_rows.h"

namespace morvane {
namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

std::string Describe(const Region& region) {
  std::string text;
  for (const RegionRect& rect : region.Rectangles()) {
    text += " " + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
            std::to_string(rect.right) + "," + std::to_string(rect.bottom);
  }
  return text.empty() ? " (empty)" : text;
}

void ExpectPixels(const Region& region, const std::vector<RegionRect>& expected,
                  const std::string& label) {
  EXPECT_TRUE(region == Region::FromRectangles(expected)) << label << ":" << Describe(region);
}

// What every rounded shape must look like, whatever its corners: within the
// box less its last column and row, each row of that box holds exactly one
// span; the spans are symmetric left to right and top to bottom and never
// narrow towards the middle row.
void ExpectWellFormed(const Region& region, int64_t left, int64_t top, int64_t right,
                      int64_t bottom, const std::string& label) {
  std::vector<RegionRect> spans;  // one per row of the box
  for (const RegionRect& rect : region.Rectangles()) {
    for (int64_t row = rect.top; row < rect.bottom; ++row) {
      if (row != top + static_cast<int64_t>(spans.size())) {
        ADD_FAILURE() << label << ": row " << row << " is out of place:" << Describe(region);
        return;
      }
      spans.push_back({rect.left, static_cast<int32_t>(row), rect.right, 0});
    }
  }
  ASSERT_EQ(static_cast<int64_t>(spans.size()), bottom - 1 - top) << label << Describe(region);
  for (size_t index = 0; index < spans.size(); ++index) {
    const RegionRect& span = spans[index];
    const RegionRect& mirror = spans[spans.size() - 1 - index];
    ASSERT_GE(span.left, left) << label << Describe(region);
    ASSERT_LE(span.right, right - 1) << label << Describe(region);
    ASSERT_EQ(span.left - left, right - 1 - span.right) << label << Describe(region);
    ASSERT_EQ(span.left, mirror.left) << label << Describe(region);
    if (2 * index + 1 < spans.size()) {
      ASSERT_GE(span.left, spans[index + 1].left) << label << Describe(region);
    }
  }
}

// An ellipse's spans against the true curve through the centres of its
// box's outer pixels: each row reaches as far as the curve does somewhere
// within the row's height, give or take a pixel.
void ExpectFollowsTheCurve(const Region& region, int64_t left, int64_t top, int64_t right,
                           int64_t bottom, const std::string& label) {
  const double radiusX = static_cast<double>(right - 2 - left) / 2;
  const double radiusY = static_cast<double>(bottom - 2 - top) / 2;
  const double centreY = static_cast<double>(top) + radiusY;
  auto halfWidthAt = [&](double distance) {
    const double ratio = std::min(distance / radiusY, 1.0);
    return radiusX * std::sqrt(1 - ratio * ratio);
  };
  for (const RegionRect& rect : region.Rectangles()) {
    const double halfWidth = static_cast<double>(int64_t{rect.right} - 1 - rect.left) / 2;
    for (int64_t row = rect.top; row < rect.bottom; ++row) {
      const double distance = std::abs(static_cast<double>(row) - centreY);
      ASSERT_GE(halfWidth, halfWidthAt(distance + 0.5) - 1) << label << " row " << row;
      ASSERT_LE(halfWidth, halfWidthAt(std::max(distance - 0.5, 0.0)) + 1)
          << label << " row " << row;
    }
  }
}

TEST(RoundedRectangleRegionTest, HandCheckedShapes) {
  struct Case {
    const char* label;
    Region region;
    std::vector<RegionRect> expected;
  };
  const Case cases[] = {
      // A 3 by 3 corner cuts exactly the corner pixel.
      {"small corners", Region::RoundedRectangle(0, 0, 10, 10, 3, 3),
       {{1, 0, 8, 1}, {0, 1, 9, 8}, {1, 8, 8, 9}}},
      // The last column and row of the box are never part of the shape.
      {"box of 2", Region::Ellipse(0, 0, 2, 2), {{0, 0, 1, 1}}},
      {"2 wide", Region::Ellipse(0, 0, 2, 6), {{0, 0, 1, 5}}},
      {"2 high", Region::Ellipse(0, 0, 6, 2), {{0, 0, 5, 1}}},
      {"1 wide", Region::Ellipse(0, 0, 1, 6), {}},
      {"1 high", Region::RoundedRectangle(0, 0, 6, 1, 4, 4), {}},
      // A box of no width or height holds no pixel, not even a stray one.
      {"no width", Region::Ellipse(4, 0, 4, 6), {}},
      {"no height", Region::RoundedRectangle(0, 7, 9, 7, 4, 4), {}},
      {"point", Region::Ellipse(5, 5, 5, 5), {}},
      // A corner below 2 pixels in either direction leaves the rectangle.
      {"flat corner", Region::RoundedRectangle(0, 0, 10, 8, 1, 50), {{0, 0, 9, 7}}},
      {"no corner", Region::RoundedRectangle(0, 0, 10, 8, 0, 0), {{0, 0, 9, 7}}},
      // Corners whose walk ends before its last row get every row, the
      // leftover rows taking the walk's last column, and no row ever goes
      // empty: a 2-pixel-wide ellipse is both columns all the way down.
      {"ellipse 2 wide", Region::Ellipse(0, 0, 3, 9), {{0, 0, 2, 8}}},
      {"ellipse with 2-pixel tips", Region::Ellipse(0, 0, 5, 9),
       {{1, 0, 3, 2}, {0, 2, 4, 6}, {1, 6, 3, 8}}},
      {"tall corner 2 wide", Region::RoundedRectangle(0, 0, 21, 13, 2, 12),
       {{1, 0, 19, 5}, {0, 5, 20, 7}, {1, 7, 19, 12}}},
      {"tall corner 3 wide", Region::RoundedRectangle(0, 0, 21, 10, 3, 9),
       {{1, 0, 19, 2}, {0, 2, 20, 7}, {1, 7, 19, 9}}},
  };
  for (const Case& c : cases) ExpectPixels(c.region, c.expected, c.label);
}

TEST(RoundedRectangleRegionTest, CornersAreOrderedAndClampedFirst) {
  const Region shape = Region::RoundedRectangle(10, 0, 80, 50, 12, 8);
  EXPECT_TRUE(Region::RoundedRectangle(80, 50, 10, 0, 12, 8) == shape);
  EXPECT_TRUE(Region::RoundedRectangle(10, 50, 80, 0, -12, -8) == shape);
  // A corner larger than the box is the box's ellipse.
  EXPECT_TRUE(Region::RoundedRectangle(0, 0, 40, 30, 180, -180) == Region::Ellipse(0, 0, 40, 30));
  EXPECT_TRUE(Region::RoundedRectangle(0, 0, 40, 30, 39, 29) == Region::Ellipse(0, 0, 40, 30));
}

TEST(RoundedRectangleRegionTest, ShapeDoesNotDependOnWhereTheBoxLies) {
  const int32_t offsets[] = {-32768, -1000, -1, 7, 32000};
  const RegionRect boxes[] = {{0, 0, 40, 30}, {0, 0, 7, 61}, {0, 0, 5, 9}, {0, 0, 200, 3}};
  for (const RegionRect& box : boxes) {
    const Region ellipse = Region::Ellipse(box.left, box.top, box.right, box.bottom);
    const Region rounded =
        Region::RoundedRectangle(box.left, box.top, box.right, box.bottom, 9, 14);
    for (int32_t offset : offsets) {
      Region expectedEllipse = ellipse;
      expectedEllipse.Offset(offset, -offset);
      EXPECT_TRUE(Region::Ellipse(box.left + offset, box.top - offset, box.right + offset,
                                  box.bottom - offset) == expectedEllipse)
          << box.right << "x" << box.bottom << " at " << offset;
      Region expectedRounded = rounded;
      expectedRounded.Offset(offset, -offset);
      EXPECT_TRUE(Region::RoundedRectangle(box.left + offset, box.top - offset,
                                           box.right + offset, box.bottom - offset, 9,
                                           14) == expectedRounded)
          << box.right << "x" << box.bottom << " at " << offset;
    }
  }
}

// Every small box with every corner size, and tall narrow and wide flat
// corners, where the ellipse walk alone would leave rows without a span.
TEST(RoundedRectangleRegionTest, EveryShapeHasOneSymmetricSpanPerRow) {
  for (int32_t width = 2; width <= 16; ++width) {
    for (int32_t height = 2; height <= 16; ++height) {
      for (int32_t w = 0; w <= width + 1; ++w) {
        for (int32_t h = 0; h <= height + 1; ++h) {
          const std::string label = "box " + std::to_string(width) + "x" +
                                    std::to_string(height) + " corner " + std::to_string(w) +
                                    "x" + std::to_string(h);
          ExpectWellFormed(Region::RoundedRectangle(-3, 5, width - 3, height + 5, w, h), -3, 5,
                           width - 3, height + 5, label);
        }
      }
    }
  }
  for (int32_t narrow = 2; narrow <= 9; ++narrow) {
    for (int32_t length = 2; length <= 300; ++length) {
      const std::string label = std::to_string(narrow) + " by " + std::to_string(length);
      ExpectWellFormed(Region::RoundedRectangle(0, 0, 40, 301, narrow, length), 0, 0, 40, 301,
                       "tall corner " + label);
      ExpectWellFormed(Region::RoundedRectangle(0, 0, 301, 40, length, narrow), 0, 0, 301, 40,
                       "flat corner " + label);
      ExpectWellFormed(Region::Ellipse(0, 0, narrow, length), 0, 0, narrow, length,
                       "ellipse " + label);
      ExpectWellFormed(Region::Ellipse(0, 0, length, narrow), 0, 0, length, narrow,
                       "ellipse " + label);
    }
  }
}

TEST(RoundedRectangleRegionTest, SixteenBitExtremes) {
  const Region ellipse = Region::Ellipse(-32768, -32768, 32767, 32767);
  ExpectWellFormed(ellipse, -32768, -32768, 32767, 32767, "largest ellipse");
  ExpectFollowsTheCurve(ellipse, -32768, -32768, 32767, 32767, "largest ellipse");
  // The widest corner a document can ask for (twice 32767) rounds the whole box.
  EXPECT_TRUE(Region::RoundedRectangle(-32768, -32768, 32767, 32767, 65534, 65534) == ellipse);

  const Region rounded = Region::RoundedRectangle(-32767, 32767, 32767, -32767, 30000, -200);
  ExpectWellFormed(rounded, -32767, -32767, 32767, 32767, "largest rounded rectangle");
}

TEST(RoundedRectangleRegionTest, ThirtyTwoBitBoxesDoNotOverflow) {
  ExpectPixels(Region::RoundedRectangle(kMin, kMin, kMax, kMax, 3, 3),
               {{kMin + 1, kMin, kMax - 2, kMin + 1},
                {kMin, kMin + 1, kMax - 1, kMax - 2},
                {kMin + 1, kMax - 2, kMax - 2, kMax - 1}},
               "whole range, small corners");

  // Beyond about 2^20 pixels a side the walk's error terms outgrow 64 bits.
  const int32_t side = (1 << 21) + 1;
  const Region ellipse = Region::Ellipse(kMax - side, kMin, kMax, kMin + side);
  ExpectWellFormed(ellipse, kMax - side, kMin, kMax, kMin + side, "2^21 ellipse");
  ExpectFollowsTheCurve(ellipse, kMax - side, kMin, kMax, kMin + side, "2^21 ellipse");
}

// Corners up to kLargestNarrowCorner are walked in 64 bits: at and near
// that limit the walk gives the pixels of the 128-bit one.
TEST(RoundedRectangleRegionTest, NarrowWalkMatchesTheWideOneUpToItsLimit) {
  const int32_t limit = static_cast<int32_t>(kLargestNarrowCorner);
  const RoundedBox boxes[] = {
      {0, 0, limit + 1, limit + 1, limit, limit},
      {-5, 7, limit - 5, limit + 6, limit, limit},
      {0, 0, limit + 1, 4, limit, 3},
      {0, 0, 4, limit + 1, 3, limit},
      {-40000, -1000, limit - 40000, 60000, limit, 50000},
      {-32768, -32768, 32767, 32767, 65535, 65535},
  };
  for (const RoundedBox& box : boxes) {
    RoundedRectangleRows<int64_t> narrow(box);
    RoundedRectangleRows<WideInteger> wide(box);
    EXPECT_TRUE(RegionOfFigure(narrow) == RegionOfFigure(wide))
        << box.left << "," << box.rows.top << " " << box.cornerWidth << "x" << box.cornerHeight;
  }
}

}  // namespace
}  // namespace morvane
