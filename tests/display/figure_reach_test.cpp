/*
 * Checks that FigureReach and FigureBounds enclose the pixels ObjectRegion gives a figure. Confine
 * cuts a box of a million in each direction down to a convex outline, and each corner of each
 * pixel in the region must lie in that outline and in the figure's bounds. Points on a 4 by 4 grid
 * over each pixel outside the region, up to 4 pixels beyond its bounding box, must not be held by
 * the reach at kPixelMargin. Rectangles, rounded rectangles, ellipses, convex polygons and any
 * polygon are tried at random sizes and positions.
 */
#include "display/figure_reach.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "display/shape_composition.h"
#include "support/drawing_objects.h"

namespace morvane {
namespace {

using testing::MakeBox;
using testing::MakePolygon;

// Whether a point lies in a convex outline, whichever way its corners turn.
bool InOutline(const ConvexOutline& outline, PlanePoint point) {
  // For each edge, the cross product's sign tells which side the point is on; the point is inside
  // when all nonzero signs agree, and values within 1e-9 count as on the edge, so points on the
  // border are inside; an outline with no corners holds nothing.
  const std::vector<PlanePoint>& corners = outline.Corners();
  int turn = 0;
  for (size_t index = 0; index < corners.size(); ++index) {
    const PlanePoint& from = corners[index];
    const PlanePoint& to = corners[(index + 1) % corners.size()];
    const double cross = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    // Gives +1, -1 or 0.
    const int sign = (cross > 1e-9) - (cross < -1e-9);
    if (sign == 0) continue;
    if (turn != 0 && sign != turn) return false;
    turn = sign;
  }
  return !corners.empty();
}

// Every pixel of the figure lies in its bounds and in the outline its reach
// confines to, and no point the reach holds lies in a pixel outside it.
void ExpectReachBoundsThePixels(const DrawingObject& object, const std::string& name) {
  bool drawable = false;
  // drawable is filled in by ObjectRegion but not checked here.
  const Region region = ObjectRegion(object, drawable);
  const FigureReach reach(object);
  ConvexOutline outline = ConvexOutline::Box(-1e6, -1e6, 1e6, 1e6);
  reach.Confine(outline);
  const PlaneBox figureBounds = FigureBounds(object);
  const RegionRect bounds = region.BoundingBox();
  constexpr int kAround = 4;
  for (int32_t y = bounds.top - kAround; y < bounds.bottom + kAround; ++y) {
    for (int32_t x = bounds.left - kAround; x < bounds.right + kAround; ++x) {
      if (region.Contains(x, y)) {
        for (PlanePoint corner : {PlanePoint{double(x), double(y)}, PlanePoint{x + 1.0, double(y)},
                                  PlanePoint{double(x), y + 1.0}, PlanePoint{x + 1.0, y + 1.0}}) {
          ASSERT_TRUE(InOutline(outline, corner)) << name << ": pixel " << x << "," << y;
          ASSERT_TRUE(corner.x >= figureBounds.left && corner.x <= figureBounds.right &&
                      corner.y >= figureBounds.top && corner.y <= figureBounds.bottom)
              << name << ": pixel " << x << "," << y << " outside the bounds";
        }
        continue;
      }
      // The fractions 0, 1/4 up to 1 include the pixel's edges and corners, some of them shared
      // with pixels inside the region; the reach must hold none of these points at kPixelMargin.
      for (int sy = 0; sy <= 4; ++sy) {
        for (int sx = 0; sx <= 4; ++sx) {
          ASSERT_FALSE(reach.Holds({x + sx / 4.0, y + sy / 4.0}, kPixelMargin))
              << name << ": pixel " << x << "," << y << " is outside";
        }
      }
    }
  }
}

TEST(FigureReachTest, BoundsThePixelsOfEveryFigure) {
  std::mt19937 random(1213);
  auto number = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  auto at = [](int value) { return static_cast<int16_t>(value); };
  for (int trial = 0; trial < 400; ++trial) {
    // One trial in 40 is 300 to 700 wide and one in 7 is at most 4 high, so very wide and very
    // thin figures are covered; corner radii up to half a side plus 3 can be larger than the
    // figure.
    const int width = trial % 40 == 0 ? number(300, 700) : number(0, 90);
    const int height = trial % 7 == 0 ? number(0, 4) : number(0, 90);
    const int left = number(-50, 50), top = number(-50, 50);
    for (ObjectType type : {ObjectType::Rectangle, ObjectType::RoundedRectangle, ObjectType::Ellipse}) {
      const DrawingObjectRef box = MakeBox(type, at(left), at(top), at(left + width), at(top + height),
                                           CombineMethod::And, at(number(0, width / 2 + 3)),
                                           at(number(0, height / 2 + 3)));
      ExpectReachBoundsThePixels(*box, "trial " + std::to_string(trial) + " type " +
                                           std::to_string(CodeOf(type)));
    }
    // Convex polygons: points around an ellipse in order, either way round;
    // and any polygon, whose reach is only its bounds.
    DrawingObjectRef convex = MakePolygon({}, CombineMethod::And,
                                          trial % 2 ? FillMode::Winding : FillMode::Alternate);
    const int corners = number(3, 9);
    // A direction of -1, one trial in three, reverses the order of the corners; each angle is
    // pushed forward by at most 0.4 of a step, so the points stay in order around the ellipse and
    // the polygon stays convex.
    const double direction = trial % 3 ? 1 : -1;
    for (int corner = 0; corner < corners; ++corner) {
      const double angle = direction * (corner + number(0, 40) / 100.0) * 2 * M_PI / corners;
      convex->PolyPoints.push_back({at(left + std::lround(width * std::cos(angle))),
                                    at(top + std::lround(height * std::sin(angle)))});
    }
    ExpectReachBoundsThePixels(*convex, "convex polygon " + std::to_string(trial));
    // 1 to 7 random points inside the box, in any order, so the polygon may cross itself; for
    // these the reach is only required to be its bounds.
    DrawingObjectRef any = MakePolygon({}, CombineMethod::And);
    for (int corner = number(1, 7); corner > 0; --corner) {
      any->PolyPoints.push_back({at(left + number(0, width)), at(top + number(0, height))});
    }
    ExpectReachBoundsThePixels(*any, "polygon " + std::to_string(trial));
  }
}

}  // namespace
}  // namespace morvane
