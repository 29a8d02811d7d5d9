// Hand-over of the tracer's results to the shape: a traced outline becomes a
// polygon object, a rectangle of the rectangle fill a rectangle object, both
// appended with the tracer's combine method.
#pragma once

#include <cstdint>
#include <vector>

#include "document/shape_document.h"
#include "support/expected.h"

namespace morvane {

// Moves the tracer's points, in order, into a new polygon appended to the
// shape; tracerPoints ends empty. The fill mode is the one the editor's
// polygon-fill tool shows. A full shape, or an outline of more
// than kMaxPolygonPoints points, is refused and the points stay with the tracer.
Status AppendTracedPolygon(ShapeDocument& document, std::vector<PolyPoint>& tracerPoints,
                           CombineMethod method, FillMode fillMode);

// Appends the rectangle left, top to right, bottom (right and bottom
// exclusive). A full shape refuses it.
Status AppendRectFillRectangle(ShapeDocument& document, int16_t left, int16_t top, int16_t right,
                               int16_t bottom, CombineMethod method);

}  // namespace morvane
