// Matching the initial and final shapes of an animation, and the per-field
// differences from one to the other that the animated function moves along.
#pragma once

#include "document/drawing_object.h"
#include "support/expected.h"

namespace morvane {

// True when both lists have the same length and, position by position, the
// same object type, the same combine method and, for polygons, the same
// number of points. Coordinates, radii and fill modes may differ.
bool ShapesCompatible(const DrawingObjectList& initial, const DrawingObjectList& final);

// For each position, final minus initial: a polygon's points only, the other
// types' Top, Left, Right, Bottom, RoundedRectX and RoundedRectY; every other
// field stays 0. The shapes must be compatible. A difference that does not
// fit in 16 bits is refused with a message naming the object and field.
Expected<DrawingObjectList> ComputeShapeDeltas(const DrawingObjectList& initial,
                                               const DrawingObjectList& final);

}  // namespace morvane
