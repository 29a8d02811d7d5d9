// The exact method's shapes: the boundary loops of the solid cells, handed
// out one a shape, with no attempts to retry.
#include "tracer/edge_tracer.h"

namespace morvane {

void EdgeTracer::TraceNextExactOutline() {
  if (!exactOutlines_.Next(PolyPoints, currentOutline_)) return FinishWithNoMoreEdges();
  AnnounceWalk();
  const uint64_t generation = gridGeneration_;
  listener_.BetweenSteps();
  // A new area given meanwhile leaves nothing of this loop to hand over.
  if (generation != gridGeneration_) {
    PolyPoints.clear();
    return;
  }
  for (size_t index = 0; index < PolyPoints.size(); ++index) {
    const PolyPoint& from = PolyPoints[index];
    const PolyPoint& to = PolyPoints[(index + 1) % PolyPoints.size()];
    listener_.EdgeTraced({from.X, from.Y}, {to.X, to.Y});
  }
  listener_.StepDone();
  OfferAnotherAttempt();
}

}  // namespace morvane
