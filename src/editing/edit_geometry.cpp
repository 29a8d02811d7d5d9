#include "editing/edit_geometry.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

// The editor's constants, used as written rather than the exact values.
constexpr double kHalfPi = 1.5707963;
constexpr double kPi = 3.1415926;
constexpr double kTwoPi = 6.2831852;

// The sum of the angles rounded to 5 places, in hundred-thousandths.
constexpr double kFullTurnInFifthPlaces = 628319;

// Grab margins and bands: left and top reach 4 pixels out, right and
// bottom 2 (the box is drawn one pixel up and left of the edges).
constexpr int kNear = 4;
constexpr int kInnerBand = 2;
constexpr int kHandleBefore = 6;
constexpr int kHandleAfter = 4;

enum class LeftEdge { Exclusive, Inclusive };

// Clockwise on the screen from straight up.
double Bearing(Position from, Position to, LeftEdge leftEdge) {
  const double distance = std::hypot(to.X - from.X, to.Y - from.Y);
  double angle = to.Y == from.Y ? kHalfPi : ArcCos((from.Y - to.Y) / distance);
  const bool left = leftEdge == LeftEdge::Inclusive ? to.X <= from.X : to.X < from.X;
  if (left) angle = kTwoPi - angle;
  return angle;
}

double Distance(Position a, Position b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

struct EdgeReach {
  double distance;  // from the point to the edge's line
  bool reachable;   // the foot of the perpendicular lies on the edge
};

EdgeReach ReachOfEdge(Position from, Position to, Position point) {
  const double angleAtFrom = std::abs(SignedAngle(from, point, to));
  const double angleAtTo = std::abs(SignedAngle(to, point, from));
  const double alongFrom = std::abs(Distance(from, point) * std::cos(angleAtFrom));
  const double alongTo = std::abs(Distance(to, point) * std::cos(angleAtTo));
  return {Distance(from, point) * std::sin(angleAtFrom),
          std::max(alongFrom, alongTo) < Distance(from, to)};
}

}  // namespace

double ArcCos(double p) {
  if (p == -1) return kPi;
  if (p == 1) return 0;
  return std::atan(-p / std::sqrt(1 - p * p)) + 2 * std::atan(1.0);
}

double SignedAngle(Position c, Position a, Position b) {
  const double bearingA = Bearing(c, a, LeftEdge::Exclusive);
  double bearingB = Bearing(c, b, LeftEdge::Inclusive);
  if (bearingA > bearingB) bearingB += kTwoPi;
  double angle = bearingB - bearingA;
  if (angle > kPi) angle -= kTwoPi;
  return angle;
}

bool IsInsidePolygon(Position point, const std::vector<PolyPoint>& points) {
  if (points.empty()) return false;
  double sum = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const PolyPoint& next = points[(i + 1) % points.size()];
    sum += SignedAngle(point, PositionOf(points[i]), PositionOf(next));
  }
  return std::nearbyint(std::abs(sum) * 100000) == kFullTurnInFifthPlaces;
}

std::optional<size_t> FirstPointNear(const std::vector<PolyPoint>& points, double x, double y) {
  for (size_t i = 0; i < points.size(); ++i) {
    if (std::abs(points[i].X - x) < kNear && std::abs(points[i].Y - y) < kNear) return i;
  }
  return std::nullopt;
}

CornerBox OrderedBoxOf(const DrawingObject& object) {
  return {std::min(object.Left, object.Right), std::min(object.Top, object.Bottom),
          std::max(object.Left, object.Right), std::max(object.Top, object.Bottom)};
}

bool WithinGrabMargins(const CornerBox& box, double x, double y) {
  return box.Left - kNear < x && x < box.Right + kInnerBand && box.Top - kNear < y &&
         y < box.Bottom + kInnerBand;
}

bool HitTestObject(const DrawingObject& object, double x, double y) {
  if (!object.IsPolygon()) return WithinGrabMargins(OrderedBoxOf(object), x, y);
  if (object.PolyPoints.empty()) return false;
  return FirstPointNear(object.PolyPoints, x, y) || IsInsidePolygon({x, y}, object.PolyPoints);
}

GrabZones SidesAt(const CornerBox& box, double x, double y) {
  GrabZones sides;
  sides.BottomSide = y > box.Bottom - kNear;
  sides.TopSide = y < box.Top + kInnerBand;
  sides.RightSide = x > box.Right - kNear;
  sides.LeftSide = x < box.Left + kInnerBand;
  return sides;
}

Position CornerHandleOf(const DrawingObject& object) {
  const CornerBox box = OrderedBoxOf(object);
  return {box.Left + object.RoundedRectX - 1.0, box.Top + object.RoundedRectY - 1.0};
}

bool InCornerHandleZone(const DrawingObject& object, double x, double y) {
  if (object.ObjectType != ObjectType::RoundedRectangle) return false;
  const CornerBox box = OrderedBoxOf(object);
  const int handleX = box.Left + object.RoundedRectX;
  const int handleY = box.Top + object.RoundedRectY;
  return handleX - kHandleBefore < x && x < handleX + kHandleAfter &&
         handleY - kHandleBefore < y && y < handleY + kHandleAfter;
}

GrabZones FindGrabZones(const DrawingObject& object, double x, double y) {
  GrabZones grab;
  if (object.IsPolygon()) {
    if (const auto near = FirstPointNear(object.PolyPoints, x, y)) {
      grab.Point = static_cast<int16_t>(*near + 1);
    } else if (IsInsidePolygon({x, y}, object.PolyPoints)) {
      grab.Point = -1;
    }
    return grab;
  }
  const CornerBox box = OrderedBoxOf(object);
  if (!WithinGrabMargins(box, x, y)) return grab;
  // The corner handle wins over the sides grabbed at the same press.
  if (InCornerHandleZone(object, x, y)) {
    grab.CornerHandle = true;
    return grab;
  }
  grab = SidesAt(box, x, y);
  grab.Whole = !grab.AnySide();
  return grab;
}

// Steps: the best reachable edge (the closing edge's distance is the
// running best whatever follows), then the nearest point; the edge wins
// when it lies nearer than that point, otherwise the point's neighbour
// that makes the wider angle decides the side.
void InsertPolygonPoint(std::vector<PolyPoint>& points, PolyPoint point) {
  const size_t count = points.size();
  const Position added = PositionOf(point);
  auto at = [&](size_t i) { return PositionOf(points[i % count]); };

  const EdgeReach closing = ReachOfEdge(at(count - 1), at(0), added);
  double bestDistance = closing.distance;
  std::optional<size_t> bestEdge;  // insert after this position (from 1)
  if (closing.reachable) bestEdge = count;
  for (size_t i = 0; i + 1 < count; ++i) {
    const EdgeReach edge = ReachOfEdge(at(i), at(i + 1), added);
    if (bestDistance > edge.distance && edge.reachable) {
      bestDistance = edge.distance;
      bestEdge = i + 1;
    }
  }

  size_t nearest = 0;
  for (size_t i = 1; i < count; ++i) {
    if (Distance(at(i), added) < Distance(at(nearest), added)) nearest = i;
  }
  const double nearestDistance = Distance(at(nearest), added);
  if (bestEdge && bestDistance < nearestDistance) {
    points.insert(points.begin() + static_cast<std::ptrdiff_t>(*bestEdge), point);
    return;
  }
  const Position before = at(nearest + count - 1);
  const Position after = at(nearest + 1);
  const bool towardsAfter = std::abs(SignedAngle(at(nearest), added, after)) >
                            std::abs(SignedAngle(at(nearest), added, before));
  const size_t position = towardsAfter ? nearest : nearest + 1;
  points.insert(points.begin() + static_cast<std::ptrdiff_t>(position), point);
}

}  // namespace morvane
