// The exact method's shapes: the boundary loops of the solid cells, handed
// out one a shape, with no attempts to retry.
#include "tracer/edge_tracer.h"
#include "tracer/tracer_texts.h"

namespace morvane {

void EdgeTracer::TraceNextExactOutline() {
  traceLineColour_ = host_.LineColour();
  if (!exactOutlines_.Next(PolyPoints, currentOutline_)) return FinishWithNoMoreEdges();
  ShowAttemptStatus();
  const uint64_t generation = gridGeneration_;
  events_.ProcessPendingEvents();
  // A new area while events ran leaves nothing of this loop to hand over.
  if (generation != gridGeneration_) {
    PolyPoints.clear();
    return;
  }
  for (size_t index = 0; index < PolyPoints.size(); ++index) {
    const PolyPoint& from = PolyPoints[index];
    const PolyPoint& to = PolyPoints[(index + 1) % PolyPoints.size()];
    canvas_.DrawEdge({from.X, from.Y}, {to.X, to.Y}, traceLineColour_);
  }
  host_.SetStatusText(kDoneText);
  OfferAnotherAttempt();
}

}  // namespace morvane
