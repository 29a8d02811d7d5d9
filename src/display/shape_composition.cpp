#include "display/shape_composition.h"

namespace morvane {

Region ObjectRegion(const DrawingObject& object, bool& drawable) {
  drawable = true;
  switch (object.ObjectType) {
    case ObjectTypes::Rectangle:
      return Region::Rectangle(object.Left, object.Top, object.Right, object.Bottom);
    case ObjectTypes::RoundedRectangle:
      return Region::RoundedRectangle(object.Left, object.Top, object.Right, object.Bottom,
                                      2 * int32_t{object.RoundedRectX},
                                      2 * int32_t{object.RoundedRectY});
    case ObjectTypes::Ellipse:
      return Region::Ellipse(object.Left, object.Top, object.Right, object.Bottom);
    case ObjectTypes::Polygon: {
      if (object.PolyPoints.empty()) break;
      std::vector<RegionPoint> points;
      points.reserve(object.PolyPoints.size());
      for (const PolyPoint& point : object.PolyPoints) points.push_back({point.X, point.Y});
      return Region::Polygon(points, object.Top);
    }
  }
  drawable = false;
  return Region();
}

Region ComposeShapeRegionSequentially(const DrawingObjectList& objects) {
  Region shape;
  bool first = true;
  for (const DrawingObjectRef& object : objects) {
    bool drawable = false;
    Region region = ObjectRegion(*object, drawable);
    if (!drawable) continue;
    if (first) {
      shape = std::move(region);
      first = false;
      continue;
    }
    shape = Region::Combine(shape, region, static_cast<CombineMode>(object->Method + 1));
  }
  return shape;
}

Region ComposeShapeRegion(const DrawingObjectList& objects) {
  return ComposeShapeRegionSequentially(objects);
}

}  // namespace morvane
