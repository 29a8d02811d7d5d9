/*
 * Runs the edge tracer's attempts at each shape. StartTracing reads the picture into the grid and
 * saves it. It then either fills rectangles or traces the first shape and retries while a retry is
 * wanted. Each retry restores the saved grid and lowers the threshold for active possibles before
 * tracing again. MoveToNextShape empties the possibles, saves the grid as it stands and traces the
 * next shape. ActivatePossibles, AddPossible and EmptyPossibles keep the possibles list and the
 * grid's marks in step.
 */
#include "tracer/edge_tracer.h"

#include <algorithm>

#include "tracer/rectangle_fill.h"

namespace morvane {

void EdgeTracer::ResetAttempts() {
  retryCount_ = 0;
  EmptyPossibles();
  retryWanted_ = false;
  noMoreEdges_ = false;
  SetTryAgainEnabled(false);
}

void EdgeTracer::StartTracing(const PictureBoxImage& pictureBox, Colour chosenColour, ColourSwitch colourSwitch) {
  ReadBitmapIntoGrid(pictureBox, chosenColour, colourSwitch);
  SaveAttemptStart();
  if (Method == TraceMethod::RectFill) {
    RectangleFill();
    listener_.StepDone();
    return;
  }
  TraceNextShape();
  listener_.StepDone();
  if (!AutoTry) return;
  RetryWhileWanted();
  listener_.StepDone();
}

void EdgeTracer::RetryTrace() {
  listener_.EdgesCleared();
  RestoreGrid();
  // With five possibles and retryCount 0, the threshold is 5, so only the entry at position 4 is
  // active; at retryCount 1 the threshold is 4, and positions 3 and 4 are active.
  ActivatePossibles(static_cast<int>(possibles_.size()) - retryCount_);
  TraceNextShape();
  ++retryCount_;
}

// Exact tracing makes no further attempts: its grid is never restored, and
// skipping the copy saves a pass over every cell.
void EdgeTracer::SaveAttemptStart() {
  if (Method != TraceMethod::Exact) SaveGrid();
}

void EdgeTracer::RetryWhileWanted() {
  if (!AutoTry) return;
  while (retryWanted_) RetryTrace();
}

void EdgeTracer::ActivatePossibles(int threshold) {
  for (size_t position = 0; position < possibles_.size(); ++position) {
    PossibleEntry& entry = possibles_[position];
    // Positions count from 1 here, so a threshold of 0 or 1 activates every entry.
    entry.Active = static_cast<int>(position) + 1 >= threshold;
    const GridPoint cell{entry.X, entry.Y};
    // An entry outside the current area has no cell to mark and lives only in the list.
    if (grid_.Contains(cell)) grid_.MarkPossible(cell, entry.Active);
  }
}

void EdgeTracer::MoveToNextShape() {
  listener_.ShapeChoicesOffered(false);
  listener_.EdgesCleared();
  retryCount_ = 0;
  SetTryAgainEnabled(false);
  EmptyPossibles();
  SaveAttemptStart();
  TraceNextShape();
  RetryWhileWanted();
  // The choices stay off when no shape is left, as there is nothing to add or skip.
  if (noMoreEdges_) return;
  listener_.ShapeChoicesOffered(true);
}

void EdgeTracer::AddAll(const std::function<void()>& readTracedEdges) {
  // Each shape's edges are read before MoveToNextShape clears them and traces the next shape. The
  // loop ends once a move finds no more edges.
  do {
    readTracedEdges();
    MoveToNextShape();
  } while (!noMoreEdges_);
}

bool EdgeTracer::FindPossible(GridPoint p, PossibleMatch match) const {
  const bool any = match == PossibleMatch::Any;
  // Inside the area, the grid's marks answer without searching the list.
  if (grid_.Contains(p)) return any ? grid_.IsPossible(p) : grid_.IsActivePossible(p);
  // Only a list kept from an earlier area can hold cells outside this one.
  return std::any_of(possibles_.begin(), possibles_.end(), [&](const PossibleEntry& entry) {
    return entry.X == p.X && entry.Y == p.Y && (any || entry.Active);
  });
}

void EdgeTracer::AddPossible(GridPoint p) {
  possibles_.push_back({p.X, p.Y, true});
  grid_.MarkPossible(p, true);
}

void EdgeTracer::EmptyPossibles() {
  for (const PossibleEntry& entry : possibles_) {
    const GridPoint cell{entry.X, entry.Y};
    if (grid_.Contains(cell)) grid_.UnmarkPossible(cell);
  }
  possibles_.clear();
}

void EdgeTracer::SetTryAgainEnabled(bool enabled) {
  tryAgainEnabled_ = enabled;
  listener_.TryAgainOffered(enabled);
}

void EdgeTracer::RectangleFill() {
  for (GridPoint p = grid_.FindFirstSolid(); p != NoCell(); p = grid_.FindFirstSolid()) {
    const GridPoint corner = GrowRectangle(grid_, p);
    if (listener_.RectangleFound(p, corner) == FillNext::Stop) break;
    // The listener sees the rectangle before its cells are cleared. The generation is noted before
    // BetweenSteps; if that call's events change it, the fill stops without touching the grid.
    const uint64_t generation = gridGeneration_;
    listener_.BetweenSteps();
    if (generation != gridGeneration_) break;
    ClearRectangle(grid_, p, corner);
  }
  listener_.RectangleFillFinished();
}

}  // namespace morvane
