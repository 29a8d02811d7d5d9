// ExactCells: the exact method's cells as bits, solid and top-edge-walked,
// with a border of unsolid cells round the traced area.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "tracer/grid_point.h"

namespace morvane {

// A bit a cell rather than the byte grid's byte: at 4096 x 4096 the cells
// the walk steps through take 2 MB instead of 16 MB, and a row 512 bytes,
// so a blob's rows stay in the cache and the scan reads 64 cells a word.
class ExactCells {
 public:
  // Sizes the cells for the area, the border unsolid and unwalked; every
  // row of the area is then read once. The storage is reused.
  void Reset(const TraceArea& area);
  const TraceArea& Area() const { return area_; }

  // Row y, unwalked, solid from column x on where its match is `solidMatch`
  // (0 or 1); unsolid elsewhere. A row is cleared as it is read, while it is
  // in the cache, rather than the whole area beforehand.
  void ReadRow(int y, int x, const uint8_t* matches, size_t count, uint8_t solidMatch);

  // Precondition: (x, y) within one cell of the area; the border is unsolid.
  bool Solid(int x, int y) const {
    const size_t bit = static_cast<size_t>(x - area_.AreaLeft + 1);
    return ((solid_[RowStart(y) + bit / 64] >> (bit % 64)) & 1) != 0;
  }
  // The edge along the top of cell (x, y) has been walked. Precondition:
  // x within the area, y from its top row to one row below its bottom.
  void MarkTopEdgeWalked(int x, int y) {
    const size_t bit = static_cast<size_t>(x - area_.AreaLeft + 1);
    walked_[RowStart(y) + bit / 64] |= uint64_t{1} << (bit % 64);
  }
  // The first column from x on in row y (within the area) whose cell's top
  // edge bounds the solid cells and is not yet walked; AreaRight + 1 when
  // there is none.
  int FindUnwalkedTopEdge(int x, int y) const;

  size_t MemoryUsed() const { return 2 * capacity_ * sizeof(uint64_t); }

 private:
  size_t RowStart(int y) const { return static_cast<size_t>(y - area_.AreaTop + 1) * wordsPerRow_; }

  TraceArea area_;
  size_t wordsPerRow_ = 0;
  // Rows from one above the area to one below, each from one column left of
  // it; bit b of word w is column AreaLeft - 1 + 64 w + b.
  std::unique_ptr<uint64_t[]> solid_;
  std::unique_ptr<uint64_t[]> walked_;
  size_t capacity_ = 0;  // words of each
};

}  // namespace morvane
