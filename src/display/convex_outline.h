// ConvexOutline: a convex polygon of the plane, cut down by half-planes.
#pragma once

#include <vector>

namespace morvane {

struct PlanePoint {
  double x = 0;
  double y = 0;
};

// The points where a * x + b * y <= c.
struct HalfPlane {
  double a = 0;
  double b = 0;
  double c = 0;
  bool Holds(PlanePoint point) const { return a * point.x + b * point.y <= c; }
};

class ConvexOutline {
 public:
  static ConvexOutline Box(double left, double top, double right, double bottom);

  // Keeps the part inside the half-plane.
  void Cut(const HalfPlane& halfPlane);
  bool Empty() const { return corners_.empty(); }
  const std::vector<PlanePoint>& Corners() const { return corners_; }

 private:
  std::vector<PlanePoint> corners_;
  std::vector<PlanePoint> cut_;  // reused by Cut
};

}  // namespace morvane
