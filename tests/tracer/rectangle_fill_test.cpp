#include "tracer/rectangle_fill.h"

#include <gtest/gtest.h>

#include "fake_tracer_host.h"
#include "support/fake_event_pump.h"
#include "tracer/edge_tracer.h"
#include "tracer/picture_box_image.h"

namespace morvane {
namespace {

using testing::FakeTracerHost;
using testing::kPaper;
using testing::PictureOf;
using testing::TracedRectangle;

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
    FakeTracerHost host;
    testing::FakeEventPump events;
    EdgeTracer tracer(host, host, events);
    tracer.Method = TraceMethod::RectFill;
    const PictureBoxImage pictureBox(PictureOf(c.rows), kPaper);
    tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
    tracer.StartTracing(pictureBox, kPaper, ColourSwitch::Transparent);
    EXPECT_EQ(host.rectangles, c.expected) << c.name;
    EXPECT_EQ(host.boxes.size(), c.expected.size()) << c.name;
    EXPECT_EQ(host.rectangleFillsFinished, 1) << c.name;
    EXPECT_EQ(events.pumps, static_cast<int>(c.expected.size())) << c.name;
  }
}

TEST(RectangleFillTest, StripsStopAtTheAreaAndACornerCellIsNeverFound) {
  FakeTracerHost host;
  testing::FakeEventPump events;
  EdgeTracer tracer(host, host, events);
  tracer.Method = TraceMethod::RectFill;
  const PictureBoxImage pictureBox(PictureOf({"....", "..##", "..##", "...#"}), kPaper);
  tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
  tracer.SetAreaFromPreview(0, 0, 4, 4);
  tracer.ReadBitmapIntoGrid(pictureBox, kPaper, ColourSwitch::Transparent);
  EXPECT_EQ(GrowRectangle(tracer.Grid(), {2, 1}), (GridPoint{4, 3}));
  EXPECT_FALSE(StripIsSolid(tracer.Grid(), {3, 1}, {4, 1}));

  tracer.StartTracing(pictureBox, kPaper, ColourSwitch::Transparent);
  EXPECT_EQ(host.rectangles, (std::vector<TracedRectangle>{{2, 1, 4, 3}}));
}

TEST(RectangleFillTest, AStopFromTheHostEndsTheFillAtThatRectangle) {
  FakeTracerHost host;
  host.rectanglesTaken = 2;
  testing::FakeEventPump events;
  EdgeTracer tracer(host, host, events);
  tracer.Method = TraceMethod::RectFill;
  const PictureBoxImage pictureBox(PictureOf({"#.#.#.#", ".......", "#.#.#.#"}), kPaper);
  tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
  tracer.StartTracing(pictureBox, kPaper, ColourSwitch::Transparent);
  EXPECT_EQ(host.rectangles, (std::vector<TracedRectangle>{{0, 0, 1, 1}, {2, 0, 3, 1}}));
  // The refused rectangle is neither drawn nor waited on.
  EXPECT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(events.pumps, 1);
  EXPECT_EQ(host.rectangleFillsFinished, 1);
}

}  // namespace
}  // namespace morvane
