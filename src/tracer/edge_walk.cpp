#include "tracer/edge_tracer.h"

#include "tracer/trace_cells.h"

namespace morvane {
namespace {

constexpr GridPoint kNoStep{0, 0};

bool IsAtOrBeside(GridPoint cell, GridPoint p) {
  return cell.X >= p.X - 1 && cell.X <= p.X + 1 && cell.Y >= p.Y - 1 && cell.Y <= p.Y + 1;
}

}  // namespace

void EdgeTracer::TraceNextShape() {
  currentOutline_ = OutlineKind::Shape;
  PolyPoints.clear();
  if (Method == TraceMethod::Exact) return TraceNextExactOutline();
  GridPoint p = grid_.FindFirstSolid();
  if (p == NoCell()) return FinishWithNoMoreEdges();
  GridPoint start = p;
  // A cell without solid neighbours is consumed and passed over.
  for (;;) {
    grid_.SetSolid(p, false);
    if (NextBoundaryCell(grid_, p) != p) break;
    p = grid_.FindFirstSolid();
    if (p == NoCell()) return FinishWithNoMoreEdges();
    start = p;
  }
  AnnounceWalk();
  const uint64_t generation = gridGeneration_;
  listener_.BetweenSteps();
  if (generation != gridGeneration_) return;

  const GridPoint end = WalkOutline(p);
  // The last vertex reached only ends the walk (beside the first cell when
  // the outline closes): it is dropped.
  PolyPoints.pop_back();
  if (!PolyPoints.empty()) {
    const PolyPoint& last = PolyPoints.back();
    const PolyPoint& first = PolyPoints.front();
    listener_.EdgeTraced({last.X, last.Y}, {first.X, first.Y});
  }
  listener_.StepDone();
  OfferAnotherAttempt();
  if (!tryAgainEnabled_ && !retryWanted_) listener_.StepDone();
  // A walk that ended where it began closed its outline: no further attempt.
  if (retryWanted_ && AutoTry && IsAtOrBeside(start, end)) retryWanted_ = false;
}

// A further attempt is one offered or wanted after the walk before.
void EdgeTracer::AnnounceWalk() {
  if (!tryAgainEnabled_ && !retryWanted_) {
    listener_.WalkStarting({});
    return;
  }
  listener_.WalkStarting({true, retryCount_ + 2, possibles_.size()});
}

GridPoint EdgeTracer::WalkOutline(GridPoint p) {
  const TraceArea area = grid_.Area();
  for (;;) {
    AddTracePoint(p);
    if (FindPossible(p, PossibleMatch::ActiveOnly)) {
      grid_.SetSolid(NextBoundaryCell(grid_, p), false);
    }
    if (SolidNeighbourCount(grid_, p) > 1 && !FindPossible(p, PossibleMatch::Any)) AddPossible(p);
    const GridPoint step = UnitStep(p, NextBoundaryCell(grid_, p));
    if (step == kNoStep) return p;

    // The straight run, its first cell the vertex itself.
    const int code = DirectionCode(step);
    int count = 0;
    bool atEdge = false;
    do {
      ++count;
      grid_.SetSolid(p, false);
      if (AtAreaEdge(area, p, code)) {
        atEdge = true;
      } else {
        p = p + step;
      }
    } while (grid_.Solid(p));

    GridPoint mark = p;
    GridPoint side = kNoStep;
    if (!atEdge) {
      mark = p - step;
      side = SideStep(grid_, p, step);
    }
    if (side != kNoStep) mark = WalkStaircase(p + side, step, side, count, mark);
    p = mark;
  }
}

GridPoint EdgeTracer::WalkStaircase(GridPoint p, GridPoint step, GridPoint side, int count, GridPoint mark) {
  const TraceArea area = grid_.Area();
  const int code = DirectionCode(step);
  const int sideCode = DirectionCode(side);
  for (;;) {
    const GridPoint runStart = p;
    int walked = 1;
    while (walked <= count - 1) {
      if (!grid_.Solid(p)) break;
      grid_.SetSolid(p, false);
      if (!AtAreaEdge(area, p, code)) p = p + step;
      ++walked;
    }
    if (!grid_.Solid(p)) {
      // A run shorter than the others ends the staircase and stays to be
      // walked as an outline of its own: give back the cells it took (its
      // first walked - 1 cells, also when it stopped at the area's edge).
      GridPoint cell = runStart;
      for (int cleared = 0; cleared < walked - 1; ++cleared, cell = cell + step) grid_.SetSolid(cell, true);
      return mark;
    }
    grid_.SetSolid(p, false);
    mark = p;
    // A run longer than the others ends the staircase at its usual length.
    if (!AtAreaEdge(area, p, code) && grid_.Solid(p + step)) return mark;
    if (!AtAreaEdge(area, p, code) && !AtAreaEdge(area, p, sideCode)) p = p + step + side;
    if (!grid_.Solid(p)) return mark;
  }
}

void EdgeTracer::AddTracePoint(GridPoint p) {
  PolyPoints.push_back({p.X, p.Y});
  if (PolyPoints.size() < 2) return;
  const PolyPoint& previous = PolyPoints[PolyPoints.size() - 2];
  listener_.EdgeTraced({previous.X, previous.Y}, p);
}

void EdgeTracer::FinishWithNoMoreEdges() {
  noMoreEdges_ = true;
  listener_.NoShapeLeft();
  OfferAnotherAttempt();
}

void EdgeTracer::OfferAnotherAttempt() {
  const bool another = retryCount_ != static_cast<int>(possibles_.size());
  if (AutoTry) {
    retryWanted_ = another;
    return;
  }
  SetTryAgainEnabled(another);
}

}  // namespace morvane
