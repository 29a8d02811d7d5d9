/*
 * Checks TracePicture, which traces a PictureBoxImage with the given TraceParameters. Each
 * outline's points and combine method go to a callback, while a listener hears the tracer's
 * events. For the rectangle fill, the rectangles go to the listener and the callback gets nothing.
 */
#include "tracer/trace_picture.h"

#include <gtest/gtest.h>

#include "fake_trace_listener.h"

namespace morvane {
namespace {

using testing::FakeTraceListener;
using testing::kPaper;
using testing::PictureOf;

// Keeps a copy of what one callback gave, with a defaulted == so lists of outlines can be
// compared.
struct Outline {
  std::vector<PolyPoint> points;
  CombineMethod method;
  bool operator==(const Outline&) const = default;
};

std::vector<Outline> Traced(const std::vector<std::string>& rows, const TraceParameters& parameters,
                            FakeTraceListener& listener) {
  std::vector<Outline> outlines;
  TracePicture(PictureBoxImage(PictureOf(rows), kPaper), parameters, listener,
               [&](std::vector<PolyPoint>& points, CombineMethod method) {
                 // The callback gets the points by non-const reference; copying them here keeps
                 // each outline as it was handed over.
                 outlines.push_back({points, method});
               });
  return outlines;
}

TEST(TracePictureTest, HandsOverEveryOutlineWithItsMethodAndNothingForABlankPicture) {
  TraceParameters parameters;
  parameters.method = TraceMethod::Exact;
  parameters.chosenColour = kPaper;
  parameters.combine = CombineMethod::And;
  FakeTraceListener listener;
  // A ring: the blob takes the chosen method, its hole is cut out with Xor.
  const std::vector<Outline> ring =
      Traced({"....", ".###", ".#.#", ".###"}, parameters, listener);
  ASSERT_EQ(ring.size(), 2u);
  EXPECT_EQ(ring[0].method, CombineMethod::And);
  EXPECT_EQ(ring[1].method, CombineMethod::Xor);
  // The listener hears once that no shape is left, after the ring's two outlines.
  EXPECT_EQ(listener.noShapeLeft, 1);

  // The same listener is reused, and a picture with no ink gives no outline at all.
  EXPECT_TRUE(Traced({"....", "...."}, parameters, listener).empty());
}

TEST(TracePictureTest, AnAreaTracesOnlyWhatLiesInIt) {
  TraceParameters parameters;
  parameters.method = TraceMethod::Original;
  parameters.chosenColour = kPaper;
  parameters.area = TraceArea{0, 0, 3, 3};
  FakeTraceListener listener;
  const std::vector<Outline> outlines =
      Traced({"......", ".##...", ".##...", "....##", "....##"}, parameters, listener);
  ASSERT_EQ(outlines.size(), 1u);
  for (const PolyPoint& point : outlines[0].points) {
    EXPECT_TRUE(point.X <= 3 && point.Y <= 3) << point.X << "," << point.Y;
  }
}

TEST(TracePictureTest, TheRectangleFillHandsItsRectanglesToTheListener) {
  TraceParameters parameters;
  parameters.method = TraceMethod::RectFill;
  parameters.chosenColour = kPaper;
  FakeTraceListener listener;
  EXPECT_TRUE(Traced({"...", ".#.", "..."}, parameters, listener).empty());
  // The single ink cell at (1, 1) becomes the rectangle {1, 1, 2, 2}, with right and bottom
  // exclusive.
  EXPECT_EQ(listener.rectangles, (std::vector<testing::TracedRectangle>{{1, 1, 2, 2}}));
  EXPECT_EQ(listener.rectangleFillsFinished, 1);
}

}  // namespace
}  // namespace morvane
