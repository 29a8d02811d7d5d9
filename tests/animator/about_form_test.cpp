// The about box's swinging outline and its pictures.
#include "animator/about_form.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvane {
namespace {

// At 15 twips per pixel the cross is a tall and a wide ellipse over a 200-pixel square, joined
// with Or; at step 1 the region is the full circle.
TEST(AboutFormTest, TheOutlineSwingsFromACrossToACircle) {
  const Region cross = Region::Combine(Region::Ellipse(55, 0, 145, 200),
                                       Region::Ellipse(0, 55, 200, 145), CombineMode::Or);
  EXPECT_EQ(AboutRegion(0, 15, 15), cross);
  EXPECT_EQ(AboutRegion(1, 15, 15), Region::Ellipse(0, 0, 200, 200));
  // Larger pixels on a finer screen: the box keeps its size in twips.
  EXPECT_EQ(AboutRegion(1, 12, 12), Region::Ellipse(0, 0, 250, 250));
  // Each axis scales separately: 200 × 15 / 12 = 250 pixels across, while 15 twips down keeps 200.
  EXPECT_EQ(AboutRegion(1, 12, 15), Region::Ellipse(0, 0, 250, 200));
}

TEST(AboutFormTest, EachTickShowsTheNextStepAndEachEndTwice) {
  frmAbout about(15, 15);
  EXPECT_EQ(about.LoadOutline(), AboutRegion(0, 15, 15));
  std::vector<int> pictures;
  // 22 ticks run the pictures 1 to 10 and back to 1, each end shown twice as the direction turns,
  // then start forward again.
  for (int tick = 0; tick < 22; ++tick) {
    const int step = about.StepPosition();
    const frmAbout::Frame frame = about.Tick();
    // The step is read before Tick, so each frame's outline is that step scaled to 0..1 by
    // dividing by 9.
    EXPECT_EQ(frame.Outline, AboutRegion(step / 9.0, 15, 15));
    pictures.push_back(frame.Picture);
  }
  EXPECT_EQ(pictures, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 9, 8, 7, 6, 5, 4, 3,
                                        2, 1, 1, 2}));
}

TEST(AboutFormTest, TheVersionReadsAsABeta) {
  EXPECT_EQ(AboutVersionText(kOstraneMajorVersion, kOstraneMinorVersion), "Version 1.0 Beta");
}

}  // namespace
}  // namespace morvane
