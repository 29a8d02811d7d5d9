// Writes the animated region function: CreateFormRegion with a first
// parameter Anim that moves every coordinate from the initial shape (0) to
// the final shape (1), its point functions, and the example procedure.
#pragma once

#include <functional>

#include "document/drawing_object.h"
#include "shapefiles/region_function_code.h"
#include "shapefiles/writer_settings.h"
#include "support/text_writer.h"

namespace morvane {

// The function with the initial shape's region definition block inside it,
// then one point function pair per polygon. deltas holds, position by
// position, the differences from initial to final (see ComputeShapeDeltas).
// Only the settings' twips per pixel are used. progress, when set, is called
// after each object with its 1-based position.
void WriteAnimatedRegionFunction(TextWriter& writer, const DrawingObjectList& initial,
                                 const DrawingObjectList& deltas, const WriterSettings& settings,
                                 const std::function<void(int)>& progress);

// ExampleAnimate, which steps the window's region through the animation.
void WriteExampleAnimate(TextWriter& writer);

}  // namespace morvane
