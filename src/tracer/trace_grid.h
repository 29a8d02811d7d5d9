// TraceGrid: the tracer's cells over the traced area (solid, the resolution's
// marks, the saved copy a shape restarts from) and the first-solid scan.
#pragma once

#include <cstdint>
#include <vector>

#include "support/zeroed_bytes.h"
#include "tracer/grid_point.h"

namespace morvane {

// The first position from `from` up to `end` (excluded) whose cell has the
// bit, or end; eight cells a step through the stretches without it.
size_t SkipCellsWithout(const uint8_t* cells, size_t from, size_t end, uint8_t bit);

// One byte a cell. The saved copy is exact but costs only what changed: a
// cell's saved value sits beside its current one, and a journal lists the
// cells changed since the last save, so saving and restoring touch just those.
class TraceGrid {
 public:
  // Re-creates both grids over the area, every cell False.
  void SetArea(const TraceArea& area);
  const TraceArea& Area() const { return area_; }
  bool Contains(GridPoint p) const { return area_.Contains(p); }

  // Precondition for every cell access: Contains(p).
  bool Solid(GridPoint p) const { return (cells_[Index(p)] & kSolid) != 0; }
  void SetSolid(GridPoint p, bool solid);
  bool Interior(GridPoint p) const { return (cells_[Index(p)] & kInterior) != 0; }
  void SetInterior(GridPoint p, bool interior) { SetFlag(p, kInterior, interior); }
  bool Added(GridPoint p) const { return (cells_[Index(p)] & kAdded) != 0; }
  void SetAdded(GridPoint p, bool added) { SetFlag(p, kAdded, added); }
  // The cell's value in the saved grid.
  bool SavedSolid(GridPoint p) const;

  // The cells of row y, AreaLeft first, for reading their bits.
  // Precondition: AreaTop <= y <= AreaBottom.
  const uint8_t* CellRow(int y) const { return cells_.data() + static_cast<size_t>(y - area_.AreaTop) * stride_; }

  // The cell bits a whole-grid pass may change.
  static constexpr uint8_t kSolid = 1;
  static constexpr uint8_t kInterior = 2;
  static constexpr uint8_t kAdded = 4;

  // Many cells are about to change (reading, resolution): stops journalling
  // and gives the cells to change directly, row by row from the top,
  // RowStride() bytes apart, touching only the four bits above. The next
  // save or restore copies the whole grid once.
  uint8_t* BeginWholeGridChange();
  size_t RowStride() const { return stride_; }
  void SaveGrid();     // saved := current, for every cell
  void RestoreGrid();  // current := saved, for every cell

  // The first solid cell in rows top to bottom, columns left to right; when
  // there is none, (AreaRight, AreaBottom). Cells before the last result stay
  // unsolid until something makes them solid, so the scan resumes there.
  GridPoint FindFirstSolid();

  // Which cells are in the tracer's list of possibles, and active there: a
  // lookup that does not search the list.
  bool IsPossible(GridPoint p) const { return (cells_[Index(p)] & kPossible) != 0; }
  bool IsActivePossible(GridPoint p) const { return (cells_[Index(p)] & kActive) != 0; }
  void MarkPossible(GridPoint p, bool active);
  void UnmarkPossible(GridPoint p) { cells_[Index(p)] &= static_cast<uint8_t>(~(kPossible | kActive)); }

  // Bytes held for the cells and the journal.
  size_t MemoryUsed() const { return cells_.size() + journal_.capacity() * sizeof(uint32_t); }

 private:
  static constexpr uint8_t kSaved = 8;
  static constexpr uint8_t kJournaled = 16;
  static constexpr uint8_t kPossible = 32;
  static constexpr uint8_t kActive = 64;

  size_t Index(GridPoint p) const {
    return static_cast<size_t>(p.Y - area_.AreaTop) * stride_ + static_cast<size_t>(p.X - area_.AreaLeft);
  }
  GridPoint PointAt(size_t index) const;
  void SetFlag(GridPoint p, uint8_t flag, bool on);

  TraceArea area_;
  // Cells from one row to the next.
  size_t stride_ = 0;
  ZeroedBytes cells_;
  // Cells whose current value may differ from the saved one, each once.
  std::vector<uint32_t> journal_;
  bool wholeGridChanged_ = false;
  // No solid cell lies before this index.
  size_t scanPosition_ = 0;
};

}  // namespace morvane
