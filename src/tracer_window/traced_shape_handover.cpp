/*
 * Appends the tracer's results to a shape document as new drawing objects: a traced outline
 * becomes a polygon and a rectangle from the rectangle fill becomes a rectangle. Both functions
 * check every refusal case first and return a Failure carrying a message, so a refused hand-over
 * leaves the document untouched. On success they mark the document unsaved and push one shared
 * object onto the end of DrawingObjects.
 */
#include "tracer_window/traced_shape_handover.h"

#include <memory>
#include <string>
#include <utility>

namespace morvane {

Status AppendTracedPolygon(ShapeDocument& document, std::vector<PolyPoint>& tracerPoints,
                           CombineMethod method, FillMode fillMode) {
  if (document.IsFull()) return Failure{std::string(kShapeFullMessage)};
  // This check runs before anything changes, so a refused outline keeps its points with the
  // caller.
  if (tracerPoints.size() > static_cast<size_t>(kMaxPolygonPoints)) {
    return Failure{"The traced outline has " + std::to_string(tracerPoints.size()) +
                   " points, but a polygon can hold at most 32767. It was not added."};
  }
  // Saved is cleared only once every check has passed.
  document.Saved = false;
  auto polygon = std::make_shared<DrawingObject>();
  polygon->ObjectType = ObjectType::Polygon;
  // The polygon keeps its fill mode's code in its Top field.
  polygon->Top = CodeOf(fillMode);
  polygon->PolyPoints = std::move(tracerPoints);
  // A moved-from vector is valid but its contents are unspecified, so clearing it guarantees that
  // tracerPoints ends empty.
  tracerPoints.clear();
  polygon->Method = method;
  document.DrawingObjects.push_back(std::move(polygon));
  return Status::Ok();
}

Status AppendRectFillRectangle(ShapeDocument& document, int16_t left, int16_t top, int16_t right,
                               int16_t bottom, CombineMethod method) {
  if (document.IsFull()) return Failure{std::string(kShapeFullMessage)};
  document.Saved = false;
  auto rectangle = std::make_shared<DrawingObject>();
  rectangle->ObjectType = ObjectType::Rectangle;
  rectangle->Method = method;
  rectangle->Left = left;
  rectangle->Top = top;
  rectangle->Right = right;
  rectangle->Bottom = bottom;
  document.DrawingObjects.push_back(std::move(rectangle));
  return Status::Ok();
}

}  // namespace morvane
