// Rectangle fill's grid steps: growing the largest rectangle from a solid
// cell, right before down, and clearing it.
#pragma once

#include "tracer/trace_grid.h"

namespace morvane {

// True when every cell from first to last (one column or one row, both
// included) is solid and inside the area's right and bottom edges.
bool StripIsSolid(const TraceGrid& grid, GridPoint first, GridPoint last);
// The exclusive bottom-right corner of the rectangle grown from the solid
// cell p: each pass widens by a column, then deepens by a row at the width
// just reached, until neither fits.
GridPoint GrowRectangle(const TraceGrid& grid, GridPoint p);
// Every cell from topLeft up to the exclusive corner becomes non-solid.
void ClearRectangle(TraceGrid& grid, GridPoint topLeft, GridPoint corner);

}  // namespace morvane
