// ShapeSweep: composing many figures in one pass over their rows, with the
// pixels of combining them one at a time in list order.
#pragma once

#include <memory>
#include <vector>

#include "display/figure_rows.h"
#include "display/region.h"

namespace morvane {

// What combining a figure does to the shape so far.
enum class SweepRole { Copy, And, Or, Xor, Diff };

struct SweepFigure {
  std::unique_ptr<FigureRows> rows;
  SweepRole role = SweepRole::Or;
};

// The shape the figures leave, combined one by one in list order (a Copy
// replaces the shape). Holds the shape and the figures crossing one row; a
// figure's rows are produced only where they can still show.
Region SweepCompose(std::vector<SweepFigure> figures);

}  // namespace morvane
