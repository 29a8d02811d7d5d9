/*
 * Drives one EdgeTracer through a whole trace. It sets the method, automatic retries and area,
 * then starts tracing. Unless it fills rectangles or finds nothing, it hands each traced outline
 * to takeOutline until no edges remain.
 */
#include "tracer/trace_picture.h"

namespace morvane {

void TracePicture(const PictureBoxImage& picture, const TraceParameters& parameters,
                  TraceListener& listener, const TakeOutline& takeOutline) {
  EdgeTracer tracer(listener);
  tracer.Method = parameters.method;
  tracer.AutoTry = parameters.autoTry;
  tracer.SetWholeArea(picture.Width(), picture.Height());
  tracer.ResetAttempts();
  if (const std::optional<TraceArea>& area = parameters.area) {
    // A given area replaces the whole area set just before.
    tracer.SetAreaFromPreview(area->AreaLeft, area->AreaTop, area->Width(), area->Height());
  }
  tracer.StartTracing(picture, parameters.chosenColour, parameters.colourSwitch);
  // Unlike the window's "Add All", a start that found nothing hands over no
  // empty outline.
  if (parameters.method == TraceMethod::RectFill || tracer.NoMoreEdges()) return;
  tracer.AddAll([&] {
    std::vector<PolyPoint> points = tracer.TakePolyPoints();
    // The points are taken once per shape, before AddAll moves to the next shape.
    takeOutline(points, tracer.HandOverMethod(parameters.combine));
  });
}

}  // namespace morvane
