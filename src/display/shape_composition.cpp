#include "display/shape_composition.h"

#include <utility>
#include <vector>

namespace morvane {
namespace {

// A run of consecutive drawable objects combined by the same method.
struct MethodRun {
  CombineMethod method = CombineMethod::And;
  std::vector<Region> regions;
};

// The union of many regions in one step: pixman sorts all their rectangles
// once instead of merging the growing shape again for every object.
Region UniteAll(const std::vector<Region>& regions) {
  std::vector<RegionRect> rectangles;
  for (const Region& region : regions) {
    std::vector<RegionRect> own = region.Rectangles();
    rectangles.insert(rectangles.end(), own.begin(), own.end());
  }
  return Region::FromRectangles(rectangles);
}

// Symmetric difference is associative: combine pairwise, halving the list
// each round, so every pixel row is merged O(log n) times, not n times.
Region XorAll(std::vector<Region> regions) {
  while (regions.size() > 1) {
    std::vector<Region> halved;
    halved.reserve((regions.size() + 1) / 2);
    for (size_t index = 0; index + 1 < regions.size(); index += 2) {
      halved.push_back(Region::Combine(regions[index], regions[index + 1], CombineMode::Xor));
    }
    if (regions.size() % 2 == 1) halved.push_back(std::move(regions.back()));
    regions = std::move(halved);
  }
  return regions.empty() ? Region() : std::move(regions.front());
}

Region ApplyRun(const Region& shape, MethodRun& run) {
  switch (run.method) {
    case CombineMethod::And: {
      Region result = shape;
      for (const Region& region : run.regions) {
        result = Region::Combine(result, region, CombineMode::And);
      }
      return result;
    }
    case CombineMethod::Or:
      return Region::Combine(shape, UniteAll(run.regions), CombineMode::Or);
    case CombineMethod::Xor:
      return Region::Combine(shape, XorAll(std::move(run.regions)), CombineMode::Xor);
    case CombineMethod::Not:
      return Region::Combine(shape, UniteAll(run.regions), CombineMode::Diff);
  }
  // A method the window system does not know leaves the shape as it was,
  // one object at a time.
  return shape;
}

// The window system's mode for a method; one it does not know fails there
// and leaves the shape as it was, as copying it does.
CombineMode CombineModeOf(CombineMethod method) {
  switch (method) {
    case CombineMethod::And:
      return CombineMode::And;
    case CombineMethod::Or:
      return CombineMode::Or;
    case CombineMethod::Xor:
      return CombineMode::Xor;
    case CombineMethod::Not:
      return CombineMode::Diff;
  }
  return CombineMode::Copy;
}

}  // namespace

Region ObjectRegion(const DrawingObject& object, bool& drawable) {
  drawable = true;
  switch (object.ObjectType) {
    case ObjectType::Rectangle:
      return Region::Rectangle(object.Left, object.Top, object.Right, object.Bottom);
    case ObjectType::RoundedRectangle:
      return Region::RoundedRectangle(object.Left, object.Top, object.Right, object.Bottom,
                                      2 * int32_t{object.RoundedRectX},
                                      2 * int32_t{object.RoundedRectY});
    case ObjectType::Ellipse:
      return Region::Ellipse(object.Left, object.Top, object.Right, object.Bottom);
    case ObjectType::Polygon: {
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

namespace {

// Calls combine(region, method) for every drawable object after the first,
// in list order, and returns the shape it leaves: the first drawable object
// is copied whatever its method.
template <typename Combine>
Region ComposeDrawableObjects(const DrawingObjectList& objects, Combine&& combine) {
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
    combine(shape, std::move(region), object->Method);
  }
  return shape;
}

}  // namespace

Region ComposeShapeRegionSequentially(const DrawingObjectList& objects) {
  return ComposeDrawableObjects(objects, [](Region& shape, Region region, CombineMethod method) {
    shape = Region::Combine(shape, region, CombineModeOf(method));
  });
}

Region ComposeShapeRegion(const DrawingObjectList& objects) {
  MethodRun run;
  Region shape =
      ComposeDrawableObjects(objects, [&run](Region& shape, Region region, CombineMethod method) {
        if (!run.regions.empty() && run.method != method) {
          shape = ApplyRun(shape, run);
          run.regions.clear();
        }
        run.method = method;
        run.regions.push_back(std::move(region));
      });
  if (!run.regions.empty()) shape = ApplyRun(shape, run);
  return shape;
}

}  // namespace morvane
