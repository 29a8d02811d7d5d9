/*
 * Answers the file writers' queries by scanning DrawingObjects: how many objects are polygons, the
 * most points any one polygon has, and how far right and down the objects reach. Each query walks
 * the whole list and keeps no state between calls.
 */
#include "document/shape_document.h"

#include <algorithm>

namespace morvane {

int16_t ShapeDocument::PolygonCount() const {
  auto count = std::count_if(DrawingObjects.begin(), DrawingObjects.end(),
                             [](const DrawingObjectRef& object) { return object->IsPolygon(); });
  // The count fits in 16 bits while the shape holds no more than kMaxObjects objects.
  return static_cast<int16_t>(count);
}

int16_t ShapeDocument::LargestPolygonPointCount() const {
  size_t largest = 0;
  for (const DrawingObjectRef& object : DrawingObjects) {
    if (object->IsPolygon()) largest = std::max(largest, object->PolyPoints.size());
  }
  // Returns 0 when the shape has no polygon.
  return static_cast<int16_t>(largest);
}

void ShapeDocument::ComputeShapeExtent() {
  // Starting from 0 keeps the extent from going negative. A rectangle with Right 40 and Bottom 10,
  // plus a polygon with the point (25, 60), gives the extent 40, 60.
  ShapeExtentX = 0;
  ShapeExtentY = 0;
  for (const DrawingObjectRef& object : DrawingObjects) {
    if (object->IsPolygon()) {
      for (const PolyPoint& point : object->PolyPoints) {
        ShapeExtentX = std::max(ShapeExtentX, point.X);
        ShapeExtentY = std::max(ShapeExtentY, point.Y);
      }
      continue;
    }
    ShapeExtentX = std::max(ShapeExtentX, object->Right);
    ShapeExtentY = std::max(ShapeExtentY, object->Bottom);
  }
}

}  // namespace morvane
