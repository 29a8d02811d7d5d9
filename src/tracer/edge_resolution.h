// Edge resolution: reduces every solid region of the grid to its outline
// cells, after growing it right and down under the new algorithm.
#pragma once

#include "tracer/trace_grid.h"

namespace morvane {

enum class EdgeAlgorithm { New, Original };

// Expects Interior and Added cleared. The result is that of visiting the
// cells column by column, each column top to bottom: a grown cell is seen
// after the cell that grew it, and interior cells are cleared only after
// the whole visit.
void ResolveEdges(TraceGrid& grid, EdgeAlgorithm algorithm);

}  // namespace morvane
