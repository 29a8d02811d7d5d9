// TraceListener: what the tracing engine reports while it works, step by
// step. The engine knows no window, tool or text: a caller listens to the
// steps it shows and lets every other one pass (each has an empty default).
#pragma once

#include <cstddef>

#include "tracer/grid_point.h"

namespace morvane {

// How far reading the picture into the grid has come, counted in columns
// from column 0 to the area's right edge.
struct ReadingProgress {
  int done = 0;   // the column just read
  int total = 0;  // the area's right edge; an area at the left edge has nothing to count
  // Whole percent, rounded down; 100 when there is nothing to count.
  int Percent() const;
  bool operator==(const ReadingProgress&) const = default;
};

// Which walk of the current shape is starting: a first one, or a further
// attempt (counted from 2) among the possibles found so far.
struct WalkAttempt {
  bool further = false;
  int number = 1;
  size_t possibles = 0;
  bool operator==(const WalkAttempt&) const = default;
};

// Whether rectangle fill goes on after a rectangle.
enum class FillNext { Continue, Stop };

class TraceListener {
 public:
  virtual ~TraceListener() = default;

  // Reading the picture has come this far; given once for each percent reached.
  virtual void ReadingProgressed(const ReadingProgress&) {}
  // The new and original methods resolve the edges of what was read.
  virtual void ResolvingEdges() {}
  // A walk around the current shape starts.
  virtual void WalkStarting(const WalkAttempt&) {}
  // A step of the work is over: a walk, a start, a fill.
  virtual void StepDone() {}
  // The walk went from one vertex to the next; the edges of earlier walks
  // of the shape were wiped first (EdgesCleared).
  virtual void EdgeTraced(GridPoint, GridPoint) {}
  virtual void EdgesCleared() {}
  // Whether the current shape can be added, added with all that follow, or
  // skipped: off while the engine moves to the next one, on once it is there.
  virtual void ShapeChoicesOffered(bool) {}
  // Whether another attempt at the current shape can be asked for.
  virtual void TryAgainOffered(bool) {}
  // No shape is left to trace in the area.
  virtual void NoShapeLeft() {}
  // The rectangle fill found the solid cells from topLeft up to end
  // (exclusive); Stop ends the fill there, as no later rectangle could be taken.
  virtual FillNext RectangleFound(GridPoint /*topLeft*/, GridPoint /*end*/) { return FillNext::Continue; }
  virtual void RectangleFillFinished() {}
  // Between two walks' starts and two rectangles: a window lets its events
  // run here. When they give the engine a new area, the work in progress ends.
  virtual void BetweenSteps() {}
};

}  // namespace morvane
