// The animated shape as the generated code builds it: every number moved
// from the initial towards the final shape by Anim, and the Anim steps of
// ExampleAnimate.
#pragma once

#include <cstdint>
#include <vector>

#include "display/region.h"
#include "document/drawing_object.h"

namespace morvane {

// initial + anim × delta as the generated code hands it to the window
// system: to the nearest whole number, halves to the even one.
int32_t AnimatedValue(int32_t initial, int32_t delta, double anim);

// The region CreateFormRegion(anim, 1, 1, 0, 0) of an animated form builds
// on the screen it was written for. deltas come from ComputeShapeDeltas of
// compatible shapes; anim 0 gives the initial shape's pixels and 1 the final
// shape's.
Region AnimatedShapeRegion(const DrawingObjectList& initial, const DrawingObjectList& deltas,
                           double anim);

// The Anim values ExampleAnimate(numSteps, direction) passes, in order:
// 0 to 1 forwards (direction 1), 1 to 0 backwards (-1), summed step by step
// as its For loop does.
std::vector<double> ExampleAnimateSteps(int numSteps, int direction);

}  // namespace morvane
