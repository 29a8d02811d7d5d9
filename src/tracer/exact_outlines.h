// ExactOutlines: the boundary loops of the solid cells, one at a time, as
// polygons through the cells' corners that compose to exactly those cells.
#pragma once

#include <cstdint>
#include <vector>

#include "document/drawing_object.h"
#include "tracer/exact_cells.h"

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
  // Starts over on cells over the area, all unsolid, for the caller to read
  // row by row before the first loop.
  ExactCells& Begin(const TraceArea& area);
  // No further loop; the cells' storage is kept for the next Begin.
  void Clear() { begun_ = false; }
  size_t MemoryUsed() const { return cells_.MemoryUsed(); }

  // The next loop into points (replacing them), first the corner where the
  // loop was found; false when every loop has been given.
  bool Next(std::vector<PolyPoint>& points, OutlineKind& kind);

 private:
  // Finds the next top edge of a cell that bounds the solid cells and is not
  // yet walked, from the scan position on.
  bool FindUnwalkedEdge(int& x, int& y);
  void WalkLoop(int startX, int startY, int startDirection, std::vector<PolyPoint>& points);

  ExactCells cells_;
  bool begun_ = false;
  int scanX_ = 0;
  int scanY_ = 0;
};

}  // namespace morvane
