// TracePicture: a whole picture traced in one call, as the tracer window's
// "Start Tracing" followed by "Add All" (or its rectangle fill) traces it;
// for the command line, benchmarks and fuzzing.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "document/drawing_object.h"
#include "tracer/edge_tracer.h"
#include "tracer/picture_box_image.h"
#include "tracer/trace_grid.h"
#include "tracer/trace_listener.h"

namespace morvane {

struct TraceParameters {
  TraceMethod method = TraceMethod::New;
  bool autoTry = true;
  std::optional<TraceArea> area;  // none: the whole picture box
  Colour chosenColour = 0;
  ColourSwitch colourSwitch = ColourSwitch::Transparent;
  CombineMethod combine = CombineMethod::Or;  // of the outlines handed over
};

// An outline as it joins the shape: its points, in walking order, and the
// combine method it takes (an exact trace's hole is cut out with Xor).
using TakeOutline = std::function<void(std::vector<PolyPoint>& points, CombineMethod method)>;

// Traces every outline of the picture and hands each to takeOutline in
// tracing order; the rectangle fill hands its rectangles to the listener
// instead. A picture with nothing to trace hands over nothing.
void TracePicture(const PictureBoxImage& picture, const TraceParameters& parameters,
                  TraceListener& listener, const TakeOutline& takeOutline);

}  // namespace morvane
