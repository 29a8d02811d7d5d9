#include "display/figure_reach.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "display/rounded_rectangle_rows.h"

namespace morvane {
namespace {

// Tangents to an ellipse at this many points stray from it by at most an
// eighth of a percent of its size.
constexpr int kEllipseTangents = 64;

std::vector<PlanePoint> DistinctCorners(const std::vector<PolyPoint>& points) {
  std::vector<PlanePoint> corners;
  for (const PolyPoint& point : points) {
    const PlanePoint corner{point.X + 0.5, point.Y + 0.5};
    if (corners.empty() || corners.back().x != corner.x || corners.back().y != corner.y) {
      corners.push_back(corner);
    }
  }
  while (corners.size() > 1 && corners.front().x == corners.back().x &&
         corners.front().y == corners.back().y) {
    corners.pop_back();
  }
  return corners;
}

// The sides of a polygon that goes once around a convex area, turning
// always the same way; none for any other polygon.
std::vector<HalfPlane> ConvexSides(const std::vector<PolyPoint>& points) {
  const std::vector<PlanePoint> corners = DistinctCorners(points);
  const size_t count = corners.size();
  if (count < 3) return {};
  double turning = 0;
  int turn = 0;  // the sign every turn shares
  for (size_t index = 0; index < count; ++index) {
    const PlanePoint& from = corners[index];
    const PlanePoint& at = corners[(index + 1) % count];
    const PlanePoint& to = corners[(index + 2) % count];
    const double inX = at.x - from.x, inY = at.y - from.y;
    const double outX = to.x - at.x, outY = to.y - at.y;
    const double cross = inX * outY - inY * outX;
    const double dot = inX * outX + inY * outY;
    if (cross == 0 && dot < 0) return {};  // a spike back along a side
    const int sign = (cross > 0) - (cross < 0);
    if (sign != 0 && turn != 0 && sign != turn) return {};
    if (sign != 0) turn = sign;
    turning += std::atan2(cross, dot);
  }
  // A star turns the same way at every point but goes round more than once.
  if (turn == 0 || std::abs(std::abs(turning) - 2 * std::numbers::pi) > 0.5) return {};
  std::vector<HalfPlane> sides;
  for (size_t index = 0; index < count; ++index) {
    const PlanePoint& from = corners[index];
    const PlanePoint& to = corners[(index + 1) % count];
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    const double a = turn * (to.y - from.y) / length;
    const double b = -turn * (to.x - from.x) / length;
    sides.push_back({a, b, a * from.x + b * from.y});
  }
  return sides;
}

}  // namespace

PlaneBox FigureBounds(const DrawingObject& object, double margin) {
  PlaneBox box{INFINITY, INFINITY, -INFINITY, -INFINITY};
  switch (object.ObjectType) {
    case ObjectType::Rectangle:
      box = {double(std::min(object.Left, object.Right)),
             double(std::min(object.Top, object.Bottom)),
             double(std::max(object.Left, object.Right)),
             double(std::max(object.Top, object.Bottom))};
      break;
    case ObjectType::RoundedRectangle:
    case ObjectType::Ellipse: {
      const RoundedBox rounded(object.Left, object.Top, object.Right, object.Bottom, 0, 0);
      box = {double(rounded.left), double(rounded.rows.top), double(rounded.right),
             double(rounded.rows.bottom)};
      break;
    }
    case ObjectType::Polygon:
      // Pixels lie about their corners' points, half a pixel on.
      for (const PolyPoint& point : object.PolyPoints) {
        const double x = point.X + 0.5, y = point.Y + 0.5;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
               std::max(box.bottom, y)};
      }
      break;
  }
  return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

FigureReach::FigureReach(const DrawingObject& object) : shape_(PlaneBox{}) {
  auto rounded = [this](double left, double top, double right, double bottom, double cornerWidth,
                        double cornerHeight) {
    shape_ = RoundedShape{{(left + right) / 2, (top + bottom) / 2},
                          (right - left) / 2,
                          (bottom - top) / 2,
                          cornerWidth / 2,
                          cornerHeight / 2};
  };
  switch (object.ObjectType) {
    case ObjectType::Rectangle:
      rounded(std::min(object.Left, object.Right), std::min(object.Top, object.Bottom),
              std::max(object.Left, object.Right), std::max(object.Top, object.Bottom), 0, 0);
      return;
    case ObjectType::RoundedRectangle:
    case ObjectType::Ellipse: {
      const bool ellipse = object.ObjectType == ObjectType::Ellipse;
      const RoundedBox box(object.Left, object.Top, object.Right, object.Bottom,
                           ellipse ? object.Right - object.Left : 2 * int32_t{object.RoundedRectX},
                           ellipse ? object.Bottom - object.Top : 2 * int32_t{object.RoundedRectY});
      rounded(double(box.left), box.rows.top, double(box.right), box.rows.bottom,
              double(box.cornerWidth), double(box.cornerHeight));
      return;
    }
    case ObjectType::Polygon:
      break;
  }
  std::vector<HalfPlane> sides = ConvexSides(object.PolyPoints);
  if (!sides.empty()) {
    shape_ = ConvexShape{std::move(sides)};
    return;
  }
  shape_ = FigureBounds(object, 0);
}

// Every shape is convex, so the outline between two held corners is held:
// what may lie outside is next to a corner that is not held, between its
// neighbours.
RowRange FigureReach::RowsNotHeld(const ConvexOutline& outline, double margin) const {
  const std::vector<PlanePoint>& corners = outline.Corners();
  const size_t count = corners.size();
  double top = INFINITY, bottom = -INFINITY;
  for (size_t index = 0; index < count; ++index) {
    if (Holds(corners[index], margin)) continue;
    for (size_t near : {index + count - 1, index, index + 1}) {
      top = std::min(top, corners[near % count].y);
      bottom = std::max(bottom, corners[near % count].y);
    }
  }
  if (top > bottom) return {};
  // A pixel row y holds the points y..y+1.
  auto row = [](double y) { return static_cast<int32_t>(std::clamp(std::floor(y), -2e9, 2e9)); };
  return {row(top), row(bottom) + 1};
}

bool FigureReach::Holds(PlanePoint point, double margin) const {
  if (const auto* rounded = std::get_if<RoundedShape>(&shape_)) {
    return RoundedHolds(*rounded, point, margin);
  }
  if (const auto* convex = std::get_if<ConvexShape>(&shape_)) {
    return std::ranges::all_of(convex->sides, [&](const HalfPlane& side) {
      return side.a * point.x + side.b * point.y <= side.c - margin;
    });
  }
  return false;
}

void FigureReach::Confine(ConvexOutline& outline, double margin) const {
  if (const auto* rounded = std::get_if<RoundedShape>(&shape_)) {
    RoundedConfine(*rounded, outline, margin);
  } else if (const auto* convex = std::get_if<ConvexShape>(&shape_)) {
    for (const HalfPlane& side : convex->sides) outline.Cut({side.a, side.b, side.c + margin});
  } else {
    const PlaneBox& bounds = std::get<PlaneBox>(shape_);
    outline.Cut({-1, 0, margin - bounds.left});
    outline.Cut({1, 0, bounds.right + margin});
    outline.Cut({0, -1, margin - bounds.top});
    outline.Cut({0, 1, bounds.bottom + margin});
  }
}

// A point holds when the disc of radius `margin` around it lies inside:
// inside the box shrunk by the margin and clear of the corners, or inside
// a corner's ellipse scaled about its centre so that the disc fits (the
// ellipse holds the disc of its shorter half axis about its centre, so
// scaling by 1 - margin / that axis leaves the margin all round).
bool FigureReach::RoundedHolds(const RoundedShape& shape, PlanePoint point, double margin) {
  const double dx = std::abs(point.x - shape.centre.x);
  const double dy = std::abs(point.y - shape.centre.y);
  if (dx > shape.halfWidth - margin || dy > shape.halfHeight - margin) return false;
  const double cornerStartX = shape.halfWidth - shape.cornerX;
  const double cornerStartY = shape.halfHeight - shape.cornerY;
  if (dx <= cornerStartX - margin || dy <= cornerStartY - margin) return true;
  const double shorter = std::min(shape.cornerX, shape.cornerY);
  if (shorter <= margin) return false;
  const double scale = 1 - margin / shorter;
  const double ex = (dx - cornerStartX) / (scale * shape.cornerX);
  const double ey = (dy - cornerStartY) / (scale * shape.cornerY);
  return ex * ex + ey * ey <= 1;
}

void FigureReach::RoundedConfine(const RoundedShape& shape, ConvexOutline& outline, double margin) {
  const double x = shape.centre.x, y = shape.centre.y;
  outline.Cut({-1, 0, margin - (x - shape.halfWidth)});
  outline.Cut({1, 0, x + shape.halfWidth + margin});
  outline.Cut({0, -1, margin - (y - shape.halfHeight)});
  outline.Cut({0, 1, y + shape.halfHeight + margin});
  if (shape.cornerX < shape.halfWidth || shape.cornerY < shape.halfHeight) return;
  // An ellipse: its tangents, each moved out by the margin.
  const double a = shape.halfWidth, b = shape.halfHeight;
  for (int step = 0; step < kEllipseTangents; ++step) {
    const double angle = 2 * std::numbers::pi * step / kEllipseTangents;
    const double normalX = b * std::cos(angle), normalY = a * std::sin(angle);
    const double length = std::hypot(normalX, normalY);
    if (length == 0) continue;
    const double nx = normalX / length, ny = normalY / length;
    const double touchX = x + a * std::cos(angle), touchY = y + b * std::sin(angle);
    outline.Cut({nx, ny, nx * touchX + ny * touchY + margin});
  }
}

}  // namespace morvane
