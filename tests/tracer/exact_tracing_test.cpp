// Exact tracing: the traced shape, composed as the editor composes it, has
// exactly the solid cells of the traced area, with the fewest points.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

#include "display/shape_composition.h"
#include "fake_trace_listener.h"
#include "tracer/edge_tracer.h"
#include "tracer/picture_box_image.h"

namespace morvane {
namespace {

using testing::FakeTraceListener;
using testing::kInk;
using testing::kPaper;
using testing::PictureOf;
using Points = std::vector<PolyPoint>;

// Holds a listener, the tracer built on it (declared after it, so the listener exists first) and
// the picture box that TraceAll replaces on each call.
struct ExactTracingTest : ::testing::Test {
  FakeTraceListener listener;
  EdgeTracer tracer{listener};
  PictureBoxImage pictureBox;

  // Traces the picture (with its two extra columns and rows) or the given
  // area of it, and hands every loop over as "Add All" does.
  DrawingObjectList TraceAll(const Raster& picture, FillMode fillMode = FillMode::Alternate,
                             const TraceArea* area = nullptr) {
    // The box's two extra columns and rows are paper; an area, if given, narrows the trace after
    // the whole area is set.
    pictureBox = PictureBoxImage(picture, kPaper);
    tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
    tracer.ResetAttempts();
    if (area != nullptr) {
      tracer.SetAreaFromPreview(area->AreaLeft, area->AreaTop, area->Width(), area->Height());
    }
    tracer.Method = TraceMethod::Exact;
    tracer.AutoTry = true;
    tracer.StartTracing(pictureBox, kPaper, ColourSwitch::Transparent);
    DrawingObjectList objects;
    // When nothing is found, no objects are returned, because AddAll would still hand over one
    // empty outline and it would become an empty polygon.
    if (tracer.NoMoreEdges()) return objects;
    tracer.AddAll([&] {
      // Each outline becomes a Polygon whose Top carries the fill mode's code and whose Method
      // comes from HandOverMethod, which gives Or on blobs and Xor on holes, as a test below
      // checks.
      auto polygon = std::make_shared<DrawingObject>();
      polygon->ObjectType = ObjectType::Polygon;
      polygon->Top = CodeOf(fillMode);
      polygon->Method = tracer.HandOverMethod(CombineMethod::Or);
      polygon->PolyPoints = tracer.TakePolyPoints();
      objects.push_back(std::move(polygon));
    });
    return objects;
  }
};

// The cells the composed shape and the picture's ink disagree on, within
// the picture box and a margin round it, as "x,y" texts.
std::string Disagreements(const Region& shape, const Raster& picture, const TraceArea& area) {
  std::string wrong;
  for (int y = -2; y < picture.Height() + 4; ++y) {
    for (int x = -2; x < picture.Width() + 4; ++x) {
      const bool inArea = x >= area.AreaLeft && x <= area.AreaRight && y >= area.AreaTop && y <= area.AreaBottom;
      const bool ink = inArea && x < picture.Width() && y < picture.Height() && picture.Pixel(x, y) == kInk;
      if (shape.Contains(x, y) != ink) wrong += std::to_string(x) + "," + std::to_string(y) + " ";
    }
  }
  // Empty when shape and ink agree everywhere, which is what the tests expect.
  return wrong;
}

// Every edge is horizontal or vertical and every point a turn: no point
// could be left out, so the count is that of the pixel boundary's corners.
bool EveryPointTurns(const Points& points) {
  const size_t count = points.size();
  // Fewer than four points cannot close an axis-aligned loop, so such outlines fail.
  if (count < 4) return false;
  for (size_t index = 0; index < count; ++index) {
    // Indices wrap, so the closing edge from the last point back to the first is checked too.
    const PolyPoint& before = points[(index + count - 1) % count];
    const PolyPoint& at = points[index];
    const PolyPoint& after = points[(index + 1) % count];
    // The edge into this point must change exactly one coordinate, so it is neither diagonal nor
    // zero length.
    const bool inAxis = (before.X == at.X) != (before.Y == at.Y);
    // Incoming vertical and outgoing horizontal, or the reverse: for (0, 0), (2, 0), (2, 2), the
    // edge in changes X and the edge out keeps it, so (2, 0) turns.
    const bool turns = (before.X == at.X) != (at.X == after.X);
    if (!inAxis || !turns) return false;
  }
  return true;
}

TraceArea WholeBox(const Raster& picture) {
  // The box is two cells wider and taller than the picture and its bounds are inclusive, so a 6 x
  // 6 picture gives {0, 0, 7, 7}.
  return {0, 0, static_cast<int16_t>(picture.Width() + 1), static_cast<int16_t>(picture.Height() + 1)};
}

// Cells off the picture are skipped, so the random makers below may run past the edges.
void Ink(Raster& picture, int x, int y) {
  if (x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height()) picture.SetPixel(x, y, kInk);
}

// Paints each cell whose squared distance from the centre is at most the squared radius, clipped
// to the picture; painting paper cuts holes.
void InkDisc(Raster& picture, int centreX, int centreY, int radius, Colour colour) {
  for (int y = -radius; y <= radius; ++y) {
    for (int x = -radius; x <= radius; ++x) {
      const bool inside = x * x + y * y <= radius * radius;
      const int px = centreX + x;
      const int py = centreY + y;
      if (inside && px >= 0 && py >= 0 && px < picture.Width() && py < picture.Height()) {
        picture.SetPixel(px, py, colour);
      }
    }
  }
}

// Random pictures of each kind the tracer must get right.
using PictureMaker = std::function<Raster(std::mt19937&)>;
// Each maker draws only from the generator it is handed, so one seed always gives the same
// picture.
const std::pair<const char*, PictureMaker> kPictureKinds[] = {
    {"blobs with holes and islands",
     [](std::mt19937& random) {
       Raster picture(48, 40, kPaper);
       std::uniform_int_distribution<int> x(0, 47), y(0, 39), radius(1, 9);
       for (int blob = 0; blob < 8; ++blob) {
         const int cx = x(random), cy = y(random), r = radius(random);
         InkDisc(picture, cx, cy, r, kInk);
         // A disc of radius over 3 gets a paper disc of half its radius, one cell right of centre,
         // as a hole; one over 6 also gets a radius-1 ink dot in that hole as an island.
         if (r > 3) InkDisc(picture, cx + 1, cy, r / 2, kPaper);
         if (r > 6) InkDisc(picture, cx + 1, cy, 1, kInk);
       }
       return picture;
     }},
    {"rings inside rings",
     [](std::mt19937& random) {
       Raster picture(41, 41, kPaper);
       const int shift = std::uniform_int_distribution<int>(-2, 2)(random);
       // Radii 19, 16, 13, 10, 7, 4, 1 alternate by (radius / 3) % 2: 19 gives 6, even, so paper
       // on paper; 16 gives 5, ink; 13 gives paper again, so ink rings nest around a centre
       // shifted -2 to 2 columns.
       for (int radius = 19; radius > 0; radius -= 3) InkDisc(picture, 20 + shift, 20, radius, (radius / 3) % 2 ? kInk : kPaper);
       return picture;
     }},
    {"diagonal touches",
     [](std::mt19937& random) {
       Raster picture(30, 30, kPaper);
       std::bernoulli_distribution cell(0.6);
       // A checkerboard of 2 x 2 squares with some squares left out.
       for (int y = 0; y < 30; ++y) {
         for (int x = 0; x < 30; ++x) {
           // Blocks where (x / 2 + y / 2) is even are inked and touch neighbours only at corners;
           // in each, only the cell with both coordinates even is left to chance, at 0.6.
           if ((x / 2 + y / 2) % 2 == 0 && (x % 2 || y % 2 || cell(random))) Ink(picture, x, y);
         }
       }
       return picture;
     }},
    {"one-pixel lines",
     [](std::mt19937& random) {
       Raster picture(40, 32, kPaper);
       std::uniform_int_distribution<int> x(0, 39), y(0, 31), length(1, 30), slope(-1, 1);
       for (int line = 0; line < 10; ++line) {
         int px = x(random), py = y(random);
         // Steps of -1, 0 or 1 give horizontal, vertical and 45-degree lines; every third line has
         // dy = 0, and if dx is also 0 it inks a single cell.
         const int dx = slope(random), dy = line % 3 == 0 ? 0 : slope(random);
         for (int step = length(random); step > 0; --step, px += dx, py += dy) Ink(picture, px, py);
       }
       return picture;
     }},
    {"noise",
     [](std::mt19937& random) {
       Raster picture(33, 27, kPaper);
       std::bernoulli_distribution ink(0.5);
       for (int y = 0; y < 27; ++y) {
         for (int x = 0; x < 33; ++x) {
           if (ink(random)) Ink(picture, x, y);
         }
       }
       return picture;
     }},
};

// Five kinds, twelve seeds and both fill modes: the composed region must equal the ink over the
// box and margin, and every point of each polygon must turn on axis-aligned edges.
TEST_F(ExactTracingTest, TheComposedShapeIsExactlyTheInkOnRandomPictures) {
  for (const auto& [kind, make] : kPictureKinds) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
      std::mt19937 random(seed);
      const Raster picture = make(random);
      for (FillMode fillMode : {FillMode::Alternate, FillMode::Winding}) {
        const DrawingObjectList objects = TraceAll(picture, fillMode);
        EXPECT_EQ(Disagreements(ComposeShapeRegion(objects), picture, WholeBox(picture)), "")
            << kind << ", seed " << seed << ", fill mode " << CodeOf(fillMode);
        for (const DrawingObjectRef& object : objects) {
          EXPECT_TRUE(EveryPointTurns(object->PolyPoints)) << kind << ", seed " << seed;
        }
      }
    }
  }
}

TEST_F(ExactTracingTest, OnlyTheTracedAreaIsTraced) {
  for (const auto& [kind, make] : kPictureKinds) {
    std::mt19937 random(99);
    const Raster picture = make(random);
    std::uniform_int_distribution<int> corner(0, 14);
    // One fixed seed per kind; left and top fall in 0 to 14, right in 15 to 29 and bottom in 12 to
    // 26, so areas often cut through shapes.
    const TraceArea area{static_cast<int16_t>(corner(random)), static_cast<int16_t>(corner(random)),
                         static_cast<int16_t>(15 + corner(random)), static_cast<int16_t>(12 + corner(random))};
    const DrawingObjectList objects = TraceAll(picture, FillMode::Alternate, &area);
    // Disagreements treats only cells inside this area as ink, so any cell traced outside it shows
    // up.
    EXPECT_EQ(Disagreements(ComposeShapeRegion(objects), picture, area), "") << kind;
  }
}

TEST_F(ExactTracingTest, TheWorkedPicturesComposeToTheirInk) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<Points> polygons;  // in hand-over order; empty: not checked
  };
  // Points lie on cell corners: the square inked at cells 1 to 5 gives corners 1 and 6, and the
  // pixel at (1, 1) a unit square. Touching squares come out as two polygons, and a ring's hole
  // follows its outer loop in the opposite turning direction.
  const Case cases[] = {
      {"a 5 x 5 square", {"......", ".#####", ".#####", ".#####", ".#####", ".#####"},
       {{{1, 1}, {6, 1}, {6, 6}, {1, 6}}}},
      {"a single pixel", {"...", ".#."}, {{{1, 1}, {2, 1}, {2, 2}, {1, 2}}}},
      {"squares touching at a corner",
       {"##..", "##..", "..##", "..##"},
       {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{2, 2}, {4, 2}, {4, 4}, {2, 4}}}},
      {"a ring: the blob, then its hole",
       {"###", "#.#", "###"},
       {{{0, 0}, {3, 0}, {3, 3}, {0, 3}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}}}},
      {"a diagonal line", {"#....", ".#...", "..#..", "...#.", "....#"}, {}},
      {"a triangle with a slanted side",
       {"..............", "..............", "..##..........", "..####........", "..######......",
        "..########....", "..##########..", "..############"},
       {}},
      {"an L", {"####", "####", "##..", "##..", "##..", "##.."}, {}},
      {"a plus", {"..#..", "..#..", "#####", "..#..", "..#.."}, {}},
      {"a blob that touches itself at a corner", {"###.", "#.#.", "##.#", "...#"}, {}},
  };
  for (const Case& c : cases) {
    const Raster picture = PictureOf(c.rows);
    const DrawingObjectList objects = TraceAll(picture);
    EXPECT_EQ(Disagreements(ComposeShapeRegion(objects), picture, WholeBox(picture)), "") << c.name;
    // Cases listing no polygons are checked only by their composed region.
    if (c.polygons.empty()) continue;
    ASSERT_EQ(objects.size(), c.polygons.size()) << c.name;
    for (size_t index = 0; index < objects.size(); ++index) {
      EXPECT_EQ(objects[index]->PolyPoints, c.polygons[index]) << c.name << ", polygon " << index;
    }
  }
}

TEST_F(ExactTracingTest, BlobsTakeTheChosenMethodAndHolesAreCutOutWithXor) {
  // A ring holding a dot, beside a square.
  const DrawingObjectList objects = TraceAll(PictureOf({"#####.##", "#...#.##", "#.#.#...", "#...#...", "#####..."}));
  std::vector<CombineMethod> methods;
  for (const DrawingObjectRef& object : objects) methods.push_back(object->Method);
  EXPECT_EQ(methods, (std::vector<CombineMethod>{CombineMethod::Or, CombineMethod::Or, CombineMethod::Xor,
                                                 CombineMethod::Or}));
}

TEST_F(ExactTracingTest, EachLoopIsOneShapeWithNoAttemptsAndItsEdgesDrawn) {
  // Cells joined partly only at corners; after the hand-over nothing is left, with no attempts or
  // possibles.
  TraceAll(PictureOf({"##.", "#.#", ".##"}));
  EXPECT_TRUE(tracer.NoMoreEdges());
  EXPECT_FALSE(tracer.TryAgainEnabled());
  EXPECT_FALSE(tracer.RetryWanted());
  EXPECT_TRUE(tracer.Possibles().empty());

  // The first loop is offered with its closed outline drawn.
  pictureBox = PictureBoxImage(PictureOf({"##", "##"}), kPaper);
  tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
  tracer.ResetAttempts();
  // Restarted without TraceAll, so the method is still Exact from the call above.
  tracer.StartTracing(pictureBox, kPaper, ColourSwitch::Transparent);
  EXPECT_EQ(tracer.PolyPoints, (Points{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
  EXPECT_EQ(listener.edges.size(), 4u);
  // The last edge drawn closes the loop from (0, 2) back to (0, 0).
  EXPECT_EQ(listener.edges.back(), (std::pair<GridPoint, GridPoint>{{0, 2}, {0, 0}}));
  EXPECT_EQ(listener.statusTexts.back(), "Done.");
  tracer.MoveToNextShape();
  EXPECT_TRUE(tracer.NoMoreEdges());
  EXPECT_EQ(listener.statusTexts.back(), "No more edges to trace.");
}

TEST_F(ExactTracingTest, ANewAreaWhileEventsRunEndsTheTrace) {
  // Fires on every between-steps call, not just the first, replacing the area each time.
  listener.onBetweenSteps = [&] { tracer.SetWholeArea(4, 4); };
  pictureBox = PictureBoxImage(PictureOf({"#.#"}), kPaper);
  tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
  tracer.Method = TraceMethod::Exact;
  tracer.StartTracing(pictureBox, kPaper, ColourSwitch::Transparent);
  EXPECT_TRUE(tracer.PolyPoints.empty());
  // Removed before moving on, so the next step runs undisturbed and must find no shape left.
  listener.onBetweenSteps = nullptr;
  tracer.MoveToNextShape();
  EXPECT_TRUE(tracer.NoMoreEdges());
}

}  // namespace
}  // namespace morvane
