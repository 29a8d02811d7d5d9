#include "display/convex_outline.h"

#include <cstddef>

namespace morvane {

ConvexOutline ConvexOutline::Box(double left, double top, double right, double bottom) {
  ConvexOutline box;
  if (left < right && top < bottom) {
    box.corners_ = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  }
  return box;
}

void ConvexOutline::Cut(const HalfPlane& halfPlane) {
  cut_.clear();
  for (size_t index = 0; index < corners_.size(); ++index) {
    const PlanePoint from = corners_[index];
    const PlanePoint to = corners_[(index + 1) % corners_.size()];
    const double fromBeyond = halfPlane.a * from.x + halfPlane.b * from.y - halfPlane.c;
    const double toBeyond = halfPlane.a * to.x + halfPlane.b * to.y - halfPlane.c;
    if (fromBeyond <= 0) cut_.push_back(from);
    if ((fromBeyond <= 0) != (toBeyond <= 0)) {
      const double along = fromBeyond / (fromBeyond - toBeyond);
      cut_.push_back({from.x + along * (to.x - from.x), from.y + along * (to.y - from.y)});
    }
  }
  // Fewer than three corners hold no area.
  if (cut_.size() < 3) cut_.clear();
  corners_.swap(cut_);
}

}  // namespace morvane
