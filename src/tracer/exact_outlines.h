// ExactOutlines: the boundary loops of the grid's solid cells, one at a time,
// as polygons through the cells' corners that compose to exactly those cells.
#pragma once

#include <cstdint>
#include <vector>

#include "document/drawing_object.h"
#include "tracer/trace_grid.h"

namespace morvane {

// What a loop bounds: a 4-connected blob of solid cells from outside, or one
// of its holes (non-solid cells connected also at corners) from inside.
enum class OutlineKind { Shape, Hole };

// Loops come in the order of their first edge, rows top to bottom and columns
// left to right: a blob before its holes, a hole before the blobs inside it.
// So a shape's loop combined in (OR) and a hole's cut out (XOR) leave exactly
// the solid cells. Each loop keeps the solid cells on its right as it runs
// (clockwise round a blob) and turns towards them where two cells touch only
// at a corner, so it never crosses itself and any fill rule gives the same
// cells. Its points are the corners where it turns, collinear ones left out.
class ExactOutlines {
 public:
  // Starts over on the grid's cells; the grid must outlive the walk and keep
  // its solid cells while it runs.
  void Begin(const TraceGrid& grid);
  // Forgets the grid: no further loop.
  void Clear() { *this = ExactOutlines(); }

  // The next loop into points (replacing them), first the corner where the
  // loop was found; false when every loop has been given.
  bool Next(std::vector<PolyPoint>& points, OutlineKind& kind);

 private:
  bool Solid(int x, int y) const;
  // Whether the edge along the top of the cell (x, y) is walked, and marks it.
  bool TopEdgeWalked(int x, int y) const;
  void MarkTopEdgeWalked(int x, int y);
  // Finds the next top edge of a cell that bounds the solid cells and is not
  // yet walked, from the scan position on.
  bool FindUnwalkedEdge(int& x, int& y);
  void WalkLoop(int startX, int startY, int startDirection, std::vector<PolyPoint>& points);

  const TraceGrid* grid_ = nullptr;
  TraceArea area_;
  // One bit per cell: its top edge has been walked.
  std::vector<uint64_t> walkedTopEdges_;
  int scanX_ = 0;
  int scanY_ = 0;
};

}  // namespace morvane
