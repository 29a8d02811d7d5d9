// Every reference case composes to exactly the window system's pixels.
#include <gtest/gtest.h>

#include <string_view>

#include "display/gdi_fixture.h"
#include "display/shape_composition.h"
#include "support/rects_text.h"

namespace morvane {
namespace {

using testing::DescribeRectangles;
using testing::GdiCases;

// Checks the cases whose names begin with one of the prefixes; returns how
// many were checked.
int ExpectCasesMatch(std::initializer_list<std::string_view> prefixes) {
  int checked = 0;
  for (const testing::GdiCase& gdiCase : GdiCases()) {
    bool wanted = false;
    for (std::string_view prefix : prefixes) wanted = wanted || gdiCase.name.starts_with(prefix);
    if (!wanted) continue;
    ++checked;
    Region expected = Region::FromRectangles(gdiCase.expected);
    // The sweep and the one-by-one chain, each against the reference.
    for (const Region& composed :
         {ComposeShapeRegion(gdiCase.objects), ComposeShapeRegionSequentially(gdiCase.objects)}) {
      EXPECT_TRUE(composed == expected)
          << gdiCase.name << "\n  expected " << DescribeRectangles(gdiCase.expected)
          << "\n  composed " << DescribeRectangles(composed.Rectangles());
    }
  }
  return checked;
}

TEST(GdiRegionsTest, Ellipses) { EXPECT_GT(ExpectCasesMatch({"ellipse", "big_ellipse"}), 0); }

TEST(GdiRegionsTest, RoundedRectangles) {
  EXPECT_GT(ExpectCasesMatch({"roundrect", "big_roundrect"}), 0);
}

TEST(GdiRegionsTest, Polygons) { EXPECT_GT(ExpectCasesMatch({"poly", "bigpoly"}), 0); }

TEST(GdiRegionsTest, RectanglesAndCombinations) {
  EXPECT_GT(ExpectCasesMatch({"rect_", "xor_", "not_", "and_", "first_"}), 0);
}

TEST(GdiRegionsTest, RandomDocuments) { EXPECT_GT(ExpectCasesMatch({"random"}), 0); }

}  // namespace
}  // namespace morvane
