/*
 * Drives an EdgeTracer over small pictures and checks what it reports: the outline points, the
 * possibles, the retry attempts and their status texts, the shape-by-shape hand-over and the end
 * state. A FakeTraceListener records every status text, edge, offer and callback the tracer makes,
 * and the checks read it alongside the tracer's own state. The fixture's Start keeps one order:
 * whole area, attempts cleared, method and AutoTry, then StartTracing. After that, tests call
 * RetryTrace, MoveToNextShape, AddAll or ActivatePossibles. The last test builds its own tracer
 * and changes the area from inside a between-steps callback.
 */
#include <gtest/gtest.h>

#include <random>

#include "fake_trace_listener.h"
#include "tracer/edge_tracer.h"
#include "tracer/picture_box_image.h"
#include "tracer_window/tracer_texts.h"

namespace morvane {
namespace {

using testing::FakeTraceListener;
using testing::kInk;
using testing::kPaper;
using testing::PictureOf;
using Points = std::vector<PolyPoint>;

// Inks the cells from (left, top) to (right, bottom), both included.
void Ink(Raster& picture, int left, int top, int right, int bottom) {
  // Both bounds are inclusive, so Ink(picture, 10, 10, 14, 14) inks a 5 x 5 block of 25 cells.
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) picture.SetPixel(x, y, kInk);
  }
}

// Members are built in declaration order, so listener exists before tracer is constructed with it.
struct TracingTest : ::testing::Test {
  FakeTraceListener listener;
  EdgeTracer tracer{listener};
  PictureBoxImage pictureBox;

  // Loads the picture, as the window does, and starts tracing it with the
  // paper colour transparent.
  void Start(const Raster& picture, TraceMethod method, bool autoTry) {
    // The box adds two columns on the right and two rows at the bottom in the colour given here,
    // so passing paper makes them match the picture's background.
    pictureBox = PictureBoxImage(picture, kPaper);
    tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
    // Cleared before every start, since several tests call Start more than once on one fixture.
    tracer.ResetAttempts();
    tracer.Method = method;
    tracer.AutoTry = autoTry;
    tracer.StartTracing(pictureBox, kPaper, ColourSwitch::Transparent);
  }
};

Raster SquarePicture() {
  Raster picture(18, 18, kPaper);
  Ink(picture, 10, 10, 14, 14);
  return picture;
}

// Row y, for y from 2 to 7, is inked from x = 2 to 2y - 1: cells 2 to 3 at y = 2 and 2 to 13 at y
// = 7, a side slanting one down per two across.
Raster TrianglePicture() {
  Raster picture(16, 9, kPaper);
  for (int y = 2; y <= 7; ++y) Ink(picture, 2, y, 2 * y - 1, y);
  return picture;
}

Raster DiagonalPicture() {
  Raster picture(12, 12, kPaper);
  for (int i = 0; i <= 9; ++i) Ink(picture, i, i, i, i);
  return picture;
}

// The squares meet only where cell (6, 6) touches cell (7, 7) diagonally, so a walk reaching that
// corner has two ways on.
Raster TouchingSquaresPicture() {
  Raster picture(14, 14, kPaper);
  Ink(picture, 2, 2, 6, 6);
  Ink(picture, 7, 7, 11, 11);
  return picture;
}

TEST_F(TracingTest, WorkedOutlines) {
  struct Case {
    const char* name;
    Raster picture;
    TraceMethod method;
    Points expected;
  };
  // Original puts a vertex on each corner cell of the square, while New reaches one past the right
  // and bottom edges, at 15, and cuts both lower corners, giving six points.
  const Case cases[] = {
      {"square, original", SquarePicture(), TraceMethod::Original, {{10, 10}, {14, 10}, {14, 14}, {10, 14}}},
      {"square, new", SquarePicture(), TraceMethod::New,
       {{10, 10}, {15, 10}, {15, 14}, {14, 15}, {11, 15}, {10, 14}}},
      // The slanted side becomes one edge.
      {"triangle, new", TrianglePicture(), TraceMethod::New,
       {{2, 2}, {4, 2}, {5, 3}, {14, 7}, {13, 8}, {3, 8}, {2, 7}}},
      // The walk follows the slanted side into the bottom row and stops.
      {"triangle, original", TrianglePicture(), TraceMethod::Original, {{2, 2}}},
      // One staircase: (0, 0) to (9, 9), whose last vertex is dropped.
      {"diagonal, original", DiagonalPicture(), TraceMethod::Original, {{0, 0}}},
      // The pixel grows a right neighbour and traces as one point.
      {"isolated pixel, new", PictureOf({"....", ".#..", "...."}), TraceMethod::New, {{1, 1}}},
  };
  for (const Case& c : cases) {
    Start(c.picture, c.method, false);
    EXPECT_EQ(tracer.PolyPoints, c.expected) << c.name;
    EXPECT_FALSE(tracer.NoMoreEdges()) << c.name;
  }
}

TEST_F(TracingTest, NothingToTraceEndsInTheNoMoreEdgesState) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    TraceArea area;
  };
  // Areas are inclusive: {0, 0, 5, 4} is the whole 6 x 5 box of a 4 x 3 picture, while {0, 0, 3,
  // 2} covers the picture only, without its extra columns and rows.
  const Case cases[] = {
      {"isolated pixel, original", {"....", ".#..", "...."}, {0, 0, 5, 4}},
      {"empty picture", {"...."}, {0, 0, 5, 2}},
      // The only solid cell is where the scan reports that there is none.
      {"bottom-right corner", {"....", "....", "...#"}, {0, 0, 3, 2}},
  };
  for (const Case& c : cases) {
    // A fresh listener per case, so the NoShapeLeft count and the status texts belong to this case
    // alone.
    listener = FakeTraceListener();
    pictureBox = PictureBoxImage(PictureOf(c.rows), kPaper);
    tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
    tracer.SetAreaFromPreview(c.area.AreaLeft, c.area.AreaTop, c.area.Width(), c.area.Height());
    tracer.ResetAttempts();
    tracer.Method = TraceMethod::Original;
    tracer.StartTracing(pictureBox, kPaper, ColourSwitch::Transparent);
    EXPECT_TRUE(tracer.NoMoreEdges()) << c.name;
    EXPECT_TRUE(tracer.PolyPoints.empty()) << c.name;
    // The no-more-edges text may appear anywhere, but the done text must be the last one shown.
    EXPECT_EQ(listener.statusTexts.back(), kDoneText) << c.name;
    EXPECT_NE(std::find(listener.statusTexts.begin(), listener.statusTexts.end(), kNoMoreEdgesText),
              listener.statusTexts.end())
        << c.name;
    EXPECT_EQ(listener.noShapeLeft, 1) << c.name;
  }
}

// Both walks start at the possible (2, 2) and cross the touching corner into the second square;
// the first goes along the top first, the retry down the left side first, visiting the second
// square's corners in the opposite order.
const Points kTouchingFirstWalk = {{2, 2}, {6, 2}, {7, 11}, {11, 11}, {11, 7}};
const Points kTouchingRetry = {{2, 2}, {2, 6}, {11, 7}, {11, 11}, {7, 11}};

TEST_F(TracingTest, ManualRetriesTakeTheOtherBranchAtThePossible) {
  Start(TouchingSquaresPicture(), TraceMethod::Original, false);
  EXPECT_EQ(tracer.PolyPoints, kTouchingFirstWalk);
  EXPECT_EQ(tracer.Possibles(), (std::vector<PossibleEntry>{{2, 2, true}}));
  EXPECT_TRUE(tracer.TryAgainEnabled());
  EXPECT_TRUE(listener.tryAgainOffered);

  listener.statusTexts.clear();
  tracer.RetryTrace();
  // The first trace counts as attempt 1, so the first retry is attempt 2; the number after "of" is
  // the count of possibles found, here one.
  EXPECT_EQ(listener.statusTexts.front(), "Tracing Edges (Attempt 2 of 1 possibles)...");
  EXPECT_EQ(tracer.PolyPoints, kTouchingRetry);
  EXPECT_TRUE(listener.tryAgainOffered);
  EXPECT_EQ(listener.edgeClears, 1);

  // With the single possible used, a further retry keeps the last outline, withdraws the try-again
  // offer and ends on the done text, while RetryCount counts both calls.
  tracer.RetryTrace();
  EXPECT_EQ(tracer.PolyPoints, kTouchingRetry);
  EXPECT_FALSE(listener.tryAgainOffered);
  EXPECT_EQ(tracer.RetryCount(), 2);
  EXPECT_EQ(listener.statusTexts.back(), kDoneText);
}

TEST_F(TracingTest, TheAttemptTextCountsThePossiblesFound) {
  Start(PictureOf({"......", ".##...", ".##...", "...##.", "...##.", "......"}), TraceMethod::Original, false);
  ASSERT_EQ(tracer.Possibles().size(), 3u);
  listener.statusTexts.clear();
  tracer.RetryTrace();
  EXPECT_EQ(listener.statusTexts.front(), "Tracing Edges (Attempt 2 of 3 possibles)...");
}

TEST_F(TracingTest, AutoTryAgainRunsTheSameAttemptsUntilEveryPossibleIsTried) {
  Start(TouchingSquaresPicture(), TraceMethod::Original, true);
  EXPECT_EQ(tracer.PolyPoints, kTouchingRetry);
  EXPECT_EQ(tracer.RetryCount(), 2);
  EXPECT_FALSE(tracer.RetryWanted());
  EXPECT_FALSE(listener.tryAgainOffered);
  for (const char* text : {"Tracing Edges (Attempt 2 of 1 possibles)...", "Tracing Edges (Attempt 3 of 1 possibles)..."}) {
    EXPECT_EQ(std::count(listener.statusTexts.begin(), listener.statusTexts.end(), text), 1) << text;
  }
}

TEST_F(TracingTest, AClosedOutlineNeedsNoFurtherAttempt) {
  // The square's first cell is a possible, but the walk ends beside it.
  Start(SquarePicture(), TraceMethod::Original, true);
  EXPECT_EQ(tracer.Possibles().size(), 1u);
  EXPECT_EQ(tracer.RetryCount(), 0);
  EXPECT_FALSE(tracer.RetryWanted());
}

// Only the active flag changes and the entry stays in place; FindPossible matches the exact point,
// so (3, 2), on the same top edge, is not found.
TEST_F(TracingTest, ActivatingPossiblesKeepsTheirOrder) {
  Start(TouchingSquaresPicture(), TraceMethod::Original, false);
  tracer.ActivatePossibles(2);
  EXPECT_EQ(tracer.Possibles(), (std::vector<PossibleEntry>{{2, 2, false}}));
  EXPECT_TRUE(tracer.FindPossible({2, 2}, PossibleMatch::Any));
  EXPECT_FALSE(tracer.FindPossible({2, 2}, PossibleMatch::ActiveOnly));
  tracer.ActivatePossibles(1);
  EXPECT_TRUE(tracer.FindPossible({2, 2}, PossibleMatch::ActiveOnly));
  EXPECT_FALSE(tracer.FindPossible({3, 2}, PossibleMatch::Any));
}

TEST_F(TracingTest, AStaircaseCutShortAtTheAreaEdgeGivesBackOnlyItsOwnCells) {
  // Runs of three cells stepping down; the last run meets the area's right
  // edge after two. Those two cells are traced as the outline goes on; no
  // cell outside the picture's ink appears.
  pictureBox = PictureBoxImage(PictureOf({"###.....", "...###..", "......##"}), kPaper);
  tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
  tracer.SetAreaFromPreview(0, 0, 8, 3);
  tracer.ResetAttempts();
  tracer.Method = TraceMethod::Original;
  tracer.AutoTry = false;
  tracer.StartTracing(pictureBox, kPaper, ColourSwitch::Transparent);
  EXPECT_EQ(tracer.PolyPoints, (Points{{0, 0}, {5, 1}, {6, 2}}));
  // Each drawn edge must end on an ink cell, so a step past the cut run into paper fails here.
  for (const auto& [from, to] : listener.edges) {
    EXPECT_EQ(pictureBox.Pixel(to.X, to.Y), kInk) << to.X << "," << to.Y;
  }
  tracer.MoveToNextShape();
  EXPECT_TRUE(tracer.NoMoreEdges());
}

TEST_F(TracingTest, AddAllHandsOverEveryOutlineInTracingOrder) {
  Raster picture(20, 12, kPaper);
  Ink(picture, 2, 2, 6, 6);
  Ink(picture, 10, 4, 14, 8);
  std::vector<Points> handedOver;
  Start(picture, TraceMethod::Original, true);
  EXPECT_FALSE(listener.tryAgainOffered);
  tracer.AddAll([&] { handedOver.push_back(tracer.TakePolyPoints()); });
  EXPECT_EQ(handedOver, (std::vector<Points>{{{2, 2}, {6, 2}, {6, 6}, {2, 6}}, {{10, 4}, {14, 4}, {14, 8}, {10, 8}}}));
  EXPECT_TRUE(tracer.NoMoreEdges());
  // shapeChoicesOffered holds the last offer, so comparing with false requires an offer to have
  // been made and withdrawn.
  EXPECT_EQ(listener.shapeChoicesOffered, false);

  // A start that found nothing still hands over one empty outline.
  handedOver.clear();
  // A blank 4 x 4 picture finds nothing, yet AddAll still calls back once, with an empty outline.
  Start(Raster(4, 4, kPaper), TraceMethod::Original, true);
  tracer.AddAll([&] { handedOver.push_back(tracer.TakePolyPoints()); });
  EXPECT_EQ(handedOver, std::vector<Points>{Points{}});
}

TEST_F(TracingTest, SkipMovesToTheNextShapeAndOffersIt) {
  Raster picture(20, 12, kPaper);
  Ink(picture, 2, 2, 6, 6);
  Ink(picture, 10, 4, 14, 8);
  Start(picture, TraceMethod::Original, false);
  tracer.MoveToNextShape();
  EXPECT_EQ(tracer.PolyPoints, (Points{{10, 4}, {14, 4}, {14, 8}, {10, 8}}));
  EXPECT_EQ(listener.shapeChoicesOffered, true);
  EXPECT_EQ(tracer.RetryCount(), 0);
  // A retry restarts the second shape, not the first, the other way round.
  tracer.RetryTrace();
  EXPECT_EQ(tracer.PolyPoints, (Points{{10, 4}, {10, 8}, {14, 8}, {14, 4}}));
}

TEST_F(TracingTest, EveryVertexOfEveryOutlineIsAnInkPixel) {
  // A fixed seed keeps the 200 pictures the same on every run, so a failing round can be repeated.
  std::mt19937 random(5);
  for (int round = 0; round < 200; ++round) {
    Raster picture(12, 10, kPaper);
    const double density = std::uniform_real_distribution<double>(0.2, 0.7)(random);
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        if (std::bernoulli_distribution(density)(random)) picture.SetPixel(x, y, kInk);
      }
    }
    // Even rounds trace with AutoTry and odd rounds without, so both paths are covered.
    const bool autoTry = round % 2 == 0;
    Start(picture, TraceMethod::Original, autoTry);
    std::vector<Points> outlines;
    tracer.AddAll([&] { outlines.push_back(tracer.TakePolyPoints()); });
    ASSERT_TRUE(tracer.NoMoreEdges());
    for (const Points& outline : outlines) {
      for (const PolyPoint& point : outline) {
        ASSERT_EQ(pictureBox.Pixel(point.X, point.Y), kInk) << "round " << round;
      }
    }
  }
}

TEST(TracingInterruptedTest, APictureLoadedWhileTracingEndsTheWorkOnTheOldGrid) {
  for (TraceMethod method : {TraceMethod::Original, TraceMethod::RectFill}) {
    // The window's events run between steps: the first loads a new, smaller picture.
    FakeTraceListener listener;
    EdgeTracer tracer(listener);
    listener.onBetweenSteps = [&] {
      // stepsBetween is raised before the callback runs, so this fires on the first between-steps
      // call only, shrinking the whole area to 3 x 3 mid-trace.
      if (listener.stepsBetween == 1) tracer.SetWholeArea(3, 3);
    };
    Raster picture(20, 12, kPaper);
    Ink(picture, 10, 4, 14, 8);
    const PictureBoxImage pictureBox(picture, kPaper);
    tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
    tracer.Method = method;
    tracer.StartTracing(pictureBox, kPaper, ColourSwitch::Transparent);
    // The trace stops with no outline, and the area is the new one: 3 x 3 cells give inclusive
    // bounds {0, 0, 2, 2}.
    EXPECT_TRUE(tracer.PolyPoints.empty());
    EXPECT_LE(listener.rectangles.size(), 1u);
    EXPECT_EQ(tracer.Area(), (TraceArea{0, 0, 2, 2}));
  }
}

}  // namespace
}  // namespace morvane
