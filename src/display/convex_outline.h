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

// The points left..right, top..bottom.
struct PlaneBox {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

class ConvexOutline {
 public:
  static ConvexOutline Box(double left, double top, double right, double bottom);

  // Keeps the part inside the half-plane.
  void Cut(const HalfPlane& halfPlane);
  // Whether the outline and the box share a point (or nearly: a box that
  // only touches may count).
  bool Meets(const PlaneBox& box) const;
  const std::vector<PlanePoint>& Corners() const { return corners_; }

 private:
  // The corners' bounds and the side the inside lies on, found when first
  // asked after a cut.
  void FindBoundsAndInside() const;

  std::vector<PlanePoint> corners_;
  std::vector<PlanePoint> cut_;  // reused by Cut
  mutable bool boundsFound_ = false;
  mutable PlaneBox bounds_;
  mutable double inward_ = 1;
};

}  // namespace morvane
