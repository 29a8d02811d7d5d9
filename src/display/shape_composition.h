// Composing a shape's objects into one region: the first drawable object is
// copied, every later one combined by its method, in list order.
#pragma once

#include "display/region.h"
#include "document/drawing_object.h"

namespace morvane {

// The region of one object; empty for a polygon without points. Sets
// drawable to false for objects that take no part in the shape (a polygon
// without points, an unknown type).
Region ObjectRegion(const DrawingObject& object, bool& drawable);

// The composed shape. Runs of consecutive objects with one method are
// combined in one step: the result has exactly the pixels of combining
// them one by one.
Region ComposeShapeRegion(const DrawingObjectList& objects);

// The same shape, one CombineRgn at a time, as generated code builds it.
Region ComposeShapeRegionSequentially(const DrawingObjectList& objects);

}  // namespace morvane
