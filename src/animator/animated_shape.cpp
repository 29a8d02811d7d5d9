#include "animator/animated_shape.h"

#include <cmath>

#include "display/shape_composition.h"

namespace morvane {
namespace {

int16_t Moved(int16_t initial, int16_t delta, double anim) {
  // Between two 16-bit values, so it stays one.
  return static_cast<int16_t>(AnimatedValue(initial, delta, anim));
}

DrawingObject MovedObject(const DrawingObject& initial, const DrawingObject& delta, double anim) {
  DrawingObject moved = initial;
  if (initial.IsPolygon()) {
    for (size_t index = 0; index < moved.PolyPoints.size() && index < delta.PolyPoints.size();
         ++index) {
      moved.PolyPoints[index].X = Moved(initial.PolyPoints[index].X, delta.PolyPoints[index].X, anim);
      moved.PolyPoints[index].Y = Moved(initial.PolyPoints[index].Y, delta.PolyPoints[index].Y, anim);
    }
    return moved;
  }
  moved.Left = Moved(initial.Left, delta.Left, anim);
  moved.Top = Moved(initial.Top, delta.Top, anim);
  moved.Right = Moved(initial.Right, delta.Right, anim);
  moved.Bottom = Moved(initial.Bottom, delta.Bottom, anim);
  return moved;
}

// The code moves a rounded rectangle's corner size, twice the radius, as a
// number of its own: in between it may be odd, which no radius can hold.
Region MovedObjectRegion(const DrawingObject& initial, const DrawingObject& delta, double anim,
                         bool& drawable) {
  const DrawingObject moved = MovedObject(initial, delta, anim);
  if (initial.ObjectType != ObjectType::RoundedRectangle) return ObjectRegion(moved, drawable);
  drawable = true;
  return Region::RoundedRectangle(
      moved.Left, moved.Top, moved.Right, moved.Bottom,
      AnimatedValue(2 * int32_t{initial.RoundedRectX}, 2 * int32_t{delta.RoundedRectX}, anim),
      AnimatedValue(2 * int32_t{initial.RoundedRectY}, 2 * int32_t{delta.RoundedRectY}, anim));
}

// CombineRgn's mode is the method's code + 1; one it does not know fails
// and leaves the shape as it was.
CombineMode CombineModeOfCode(int16_t methodCode) {
  const int mode = methodCode + 1;
  if (mode < static_cast<int>(CombineMode::And) || mode > static_cast<int>(CombineMode::Diff)) {
    return CombineMode::Copy;
  }
  return static_cast<CombineMode>(mode);
}

}  // namespace

int32_t AnimatedValue(int32_t initial, int32_t delta, double anim) {
  return static_cast<int32_t>(std::nearbyint(initial + anim * delta));
}

// Objects that take no part are passed over as the editor composes them, so
// the two ends are exactly the editor's shapes.
Region AnimatedShapeRegion(const DrawingObjectList& initial, const DrawingObjectList& deltas,
                           double anim) {
  Region shape;
  bool first = true;
  for (size_t index = 0; index < initial.size() && index < deltas.size(); ++index) {
    bool drawable = false;
    Region region = MovedObjectRegion(*initial[index], *deltas[index], anim, drawable);
    if (!drawable) continue;
    shape = first ? std::move(region)
                  : Region::Combine(shape, region, CombineModeOfCode(CodeOf(initial[index]->Method)));
    first = false;
  }
  return shape;
}

std::vector<double> ExampleAnimateSteps(int numSteps, int direction) {
  std::vector<double> steps;
  if (numSteps < 1 || (direction != 1 && direction != -1)) return steps;
  const double step = static_cast<double>(direction) / numSteps;
  const double last = (1.0 + direction) / 2;
  for (double anim = -(direction - 1) / 2.0; direction > 0 ? anim <= last : anim >= last;
       anim += step) {
    steps.push_back(anim);
  }
  return steps;
}

}  // namespace morvane
