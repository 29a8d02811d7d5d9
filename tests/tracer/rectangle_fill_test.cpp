/*
 * Checks the rectangle fill method of EdgeTracer. From the first solid cell it finds, the fill
 * grows a rectangle first to the right and then down. Each rectangle goes to a FakeTraceListener,
 * and the fill then moves on to the next solid cell. The tests also call GrowRectangle and
 * StripIsSolid directly on a grid read without tracing, and check that a listener can stop the
 * fill early.
 */
#include "tracer/rectangle_fill.h"

#include <gtest/gtest.h>

#include "fake_trace_listener.h"
#include "tracer/edge_tracer.h"
#include "tracer/picture_box_image.h"

namespace morvane {
namespace {

using testing::FakeTraceListener;
using testing::kPaper;
using testing::PictureOf;
using testing::TracedRectangle;

// Rectangles are {left, top, right, bottom} with right and bottom exclusive. In the L shape,
// growing from (0, 0) runs right to column 4 and stops at row 2, where only columns 0 and 1 are
// ink, giving {0, 0, 4, 2}. In the plus, the bar grown from (4, 2) takes (4, 4), so the arm found
// at (2, 4) stops at x 4. Cells already covered are therefore not grown into again.
TEST(RectangleFillTest, CoversTheInkWithRectanglesGrownRightThenDown) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<TracedRectangle> expected;
  };
  const Case cases[] = {
      {"L shape",
       {"####......", "####......", "##........", "##........", "##........", "##........", "..........",
        "..........", ".........."},
       {{0, 0, 4, 2}, {0, 2, 2, 6}}},
      {"plus sign",
       {"........", "........", "....#...", "....#...", "..#####.", "....#...", "....#...", "........"},
       {{4, 2, 5, 7}, {2, 4, 4, 5}, {5, 4, 7, 5}}},
      {"square", {"......", "......", "..###.", "..###.", "..###.", "......"}, {{2, 2, 5, 5}}},
  };
  for (const Case& c : cases) {
    FakeTraceListener listener;
    EdgeTracer tracer(listener);
    // The method must be set before StartTracing for the fill to run instead of edge tracing.
    tracer.Method = TraceMethod::RectFill;
    const PictureBoxImage pictureBox(PictureOf(c.rows), kPaper);
    tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
    // The paper colour with the Transparent switch makes the ink cells the solid ones.
    tracer.StartTracing(pictureBox, kPaper, ColourSwitch::Transparent);
    EXPECT_EQ(listener.rectangles, c.expected) << c.name;
    EXPECT_EQ(listener.rectangleFillsFinished, 1) << c.name;
    // One step between events is let run for each rectangle, and the listener hears once that the
    // fill finished.
    EXPECT_EQ(listener.stepsBetween, static_cast<int>(c.expected.size())) << c.name;
  }
}

TEST(RectangleFillTest, StripsStopAtTheAreaAndACornerCellIsNeverFound) {
  FakeTraceListener listener;
  EdgeTracer tracer(listener);
  tracer.Method = TraceMethod::RectFill;
  const PictureBoxImage pictureBox(PictureOf({"....", "..##", "..##", "...#"}), kPaper);
  tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
  // ReadBitmapIntoGrid only fills the grid from the picture, so Grid() can be probed before any
  // tracing.
  tracer.SetAreaFromPreview(0, 0, 4, 4);
  tracer.ReadBitmapIntoGrid(pictureBox, kPaper, ColourSwitch::Transparent);
  // From (2, 1) the rectangle grows right through column 3 and down through row 2. Row 3 holds
  // only (3, 3), so the far corner comes back exclusive as (4, 3).
  EXPECT_EQ(GrowRectangle(tracer.Grid(), {2, 1}), (GridPoint{4, 3}));
  // Cell (3, 1) is ink, but a strip running to x 4 reaches the area's edge and reads as not solid.
  EXPECT_FALSE(StripIsSolid(tracer.Grid(), {3, 1}, {4, 1}));

  tracer.StartTracing(pictureBox, kPaper, ColourSwitch::Transparent);
  // Only the 2 x 2 block is reported; the lone ink cell at (3, 3) below it yields no rectangle.
  EXPECT_EQ(listener.rectangles, (std::vector<TracedRectangle>{{2, 1, 4, 3}}));
}

TEST(RectangleFillTest, AStopFromTheListenerEndsTheFillAtThatRectangle) {
  FakeTraceListener listener;
  // The fake takes two rectangles and then refuses, so the fill stops after reporting the second
  // of the eight dots.
  listener.rectanglesTaken = 2;
  EdgeTracer tracer(listener);
  tracer.Method = TraceMethod::RectFill;
  const PictureBoxImage pictureBox(PictureOf({"#.#.#.#", ".......", "#.#.#.#"}), kPaper);
  tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
  tracer.StartTracing(pictureBox, kPaper, ColourSwitch::Transparent);
  EXPECT_EQ(listener.rectangles, (std::vector<TracedRectangle>{{0, 0, 1, 1}, {2, 0, 3, 1}}));
  // No events are let run after the refused rectangle.
  EXPECT_EQ(listener.stepsBetween, 1);
  EXPECT_EQ(listener.rectangleFillsFinished, 1);
}

}  // namespace
}  // namespace morvane
