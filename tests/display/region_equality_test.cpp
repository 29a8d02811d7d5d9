#include "display/region.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// Regions compare as pixel sets, whatever extents pixman kept.
TEST(RegionEqualityTest, EveryEmptyRegionIsTheSame) {
  const Region box = Region::Rectangle(0, -69, -11, 20);
  const Region cutAway = Region::Combine(box, box, CombineMode::Xor);
  const Region differenceOfNothing = Region::Combine(box, box, CombineMode::Diff);
  ASSERT_TRUE(cutAway.IsEmpty());
  EXPECT_EQ(cutAway, Region());
  EXPECT_EQ(differenceOfNothing, Region::Rectangle(1, 0, 36, 0));
  EXPECT_FALSE(cutAway == box);
}

}  // namespace
}  // namespace morvane
