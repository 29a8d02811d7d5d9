#include "display/convex_outline.h"

#include <algorithm>
#include <cmath>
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
  // Most cuts of a small outline by a large figure take nothing.
  if (std::ranges::all_of(corners_, [&](PlanePoint corner) { return halfPlane.Holds(corner); })) {
    return;
  }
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
  boundsFound_ = false;
}

// Two convex figures apart have a side of one with the other wholly
// beyond it: the box's sides, then the outline's, each against the box's
// corner furthest inside it.
bool ConvexOutline::Meets(const PlaneBox& box) const {
  if (corners_.empty() || box.left > box.right || box.top > box.bottom) return false;
  FindBoundsAndInside();
  if (bounds_.right < box.left || bounds_.left > box.right || bounds_.bottom < box.top ||
      bounds_.top > box.bottom) {
    return false;
  }
  for (size_t index = 0; index < corners_.size(); ++index) {
    const PlanePoint from = corners_[index];
    const PlanePoint to = corners_[(index + 1) % corners_.size()];
    const double normalX = inward_ * (to.y - from.y), normalY = inward_ * (from.x - to.x);
    const double furthestX = normalX > 0 ? box.right : box.left;
    const double furthestY = normalY > 0 ? box.bottom : box.top;
    if (normalX * (furthestX - from.x) + normalY * (furthestY - from.y) < 0) return false;
  }
  return true;
}

void ConvexOutline::FindBoundsAndInside() const {
  if (boundsFound_) return;
  bounds_ = {INFINITY, INFINITY, -INFINITY, -INFINITY};
  // The inside lies on the same side of every side: left of each, going
  // round, when the corners turn with positive area.
  double twiceArea = 0;
  for (size_t index = 0; index < corners_.size(); ++index) {
    const PlanePoint from = corners_[index];
    const PlanePoint to = corners_[(index + 1) % corners_.size()];
    bounds_ = {std::min(bounds_.left, from.x), std::min(bounds_.top, from.y),
               std::max(bounds_.right, from.x), std::max(bounds_.bottom, from.y)};
    twiceArea += from.x * to.y - to.x * from.y;
  }
  inward_ = twiceArea > 0 ? -1 : 1;
  boundsFound_ = true;
}

}  // namespace morvane
