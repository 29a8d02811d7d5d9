// Composing a shape's objects into one region: the first drawable object is
// copied, every later one combined by its method, in list order.
#pragma once

#include <memory>

#include "display/figure_rows.h"
#include "display/region.h"
#include "document/drawing_object.h"

namespace morvane {

// The region of one object; empty for a polygon without points. Sets
// drawable to false for objects that take no part in the shape (a polygon
// without points, an unknown type).
Region ObjectRegion(const DrawingObject& object, bool& drawable);

// Whether the object takes part in the shape (a known type, and a polygon
// with points).
bool TakesPartInShape(const DrawingObject& object);

// The rows of one object; none for an object that takes no part.
std::unique_ptr<FigureRows> ObjectRows(const DrawingObject& object);

// The composed shape, swept over all objects' rows at once: exactly the
// pixels of combining them one by one, in about linear time for any mix of
// methods and in memory of the order of the result, built band by band.
// Throws RegionTooLarge past the rectangles a region holds, std::bad_alloc
// when memory runs out.
Region ComposeShapeRegion(const DrawingObjectList& objects);

// The same shape, one CombineRgn at a time, as generated code builds it.
Region ComposeShapeRegionSequentially(const DrawingObjectList& objects);

// One more object combined into a shape so far, as the chain combines it:
// the first object that takes part is copied, and `started` is then set.
void CombineIntoShape(Region& shape, bool& started, const DrawingObject& object);

}  // namespace morvane
