// ShapeSweep: composing many figures in one pass over their rows, with the
// pixels of combining them one at a time in list order.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "display/figure_rows.h"
#include "display/region.h"

namespace morvane {

// What combining a figure does to the shape so far.
enum class SweepRole : uint8_t { Copy, And, Or, Xor, Diff };

struct SweepFigure {
  SweepRole role = SweepRole::Or;
  RowRange rows;    // none outside them hold pixels
  RowRange acting;  // an AND changes nothing on its other rows
};

// Gives the rows of figure `index`, made only when the sweep reaches them.
using MakeFigureRows = std::function<std::unique_ptr<FigureRows>(size_t index)>;

// The shape the figures leave, combined one by one in list order (a Copy
// replaces the shape). Holds the shape and the figures crossing one row; a
// figure is made only if it can still show, and given back after its last row.
Region SweepCompose(const std::vector<SweepFigure>& figures, const MakeFigureRows& makeRows);

}  // namespace morvane
