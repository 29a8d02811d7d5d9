/*
 * Keeps one byte of flag bits per cell, with the saved solid value in the kSaved bit of the same
 * byte. SetSolid journals a cell the first time it changes after a save, so SaveGrid and
 * RestoreGrid visit only the journal. Past half the cells, or after BeginWholeGridChange, they
 * sweep every cell instead. scanPosition_ drops whenever a cell before it turns solid, so
 * FindFirstSolid can resume instead of rescanning.
 */
#include "tracer/trace_grid.h"

#include <cstring>

namespace morvane {

size_t SkipCellsWithout(const uint8_t* cells, size_t from, size_t end, uint8_t bit) {
  // The multiplier copies the bit into each of the eight bytes: bit 1 gives 0x0101010101010101.
  const uint64_t bitInEveryByte = 0x0101010101010101ull * bit;
  size_t index = from;
  while (index + 8 <= end) {
    uint64_t eight;
    // memcpy reads eight bytes at any alignment; byte order does not matter, as only a non-zero
    // AND is tested.
    std::memcpy(&eight, cells + index, sizeof eight);
    // A block that has the bit in some byte falls through to the byte loop, which finds the exact
    // cell.
    if ((eight & bitInEveryByte) != 0) break;
    index += 8;
  }
  while (index < end && (cells[index] & bit) == 0) ++index;
  return index;
}

void TraceGrid::SetArea(const TraceArea& area) {
  area_ = area;
  stride_ = static_cast<size_t>(area.Width());
  cells_.Reset(stride_ * static_cast<size_t>(area.Height()));
  journal_.clear();
  // shrink_to_fit frees a journal grown for an earlier area.
  journal_.shrink_to_fit();
  wholeGridChanged_ = false;
  scanPosition_ = 0;
}

GridPoint TraceGrid::PointAt(size_t index) const {
  // With stride 5, AreaLeft 2 and AreaTop 1, index 7 gives (2 + 7 % 5, 1 + 7 / 5) = (4, 2).
  return {static_cast<int16_t>(area_.AreaLeft + static_cast<int>(index % stride_)),
          static_cast<int16_t>(area_.AreaTop + static_cast<int>(index / stride_))};
}

void TraceGrid::SetFlag(GridPoint p, uint8_t flag, bool on) {
  uint8_t& cell = cells_[Index(p)];
  cell = on ? static_cast<uint8_t>(cell | flag) : static_cast<uint8_t>(cell & ~flag);
}

void TraceGrid::SetSolid(GridPoint p, bool solid) {
  const size_t index = Index(p);
  uint8_t& cell = cells_[index];
  // Writing the value a cell already has changes nothing and is not journalled.
  if (((cell & kSolid) != 0) == solid) return;
  cell ^= kSolid;
  // A solid cell before the scan position must lower it, or FindFirstSolid would skip the cell.
  if (solid && index < scanPosition_) scanPosition_ = index;
  // kJournaled keeps each cell in the journal at most once, and a pending whole-grid change needs
  // no journal.
  if (wholeGridChanged_ || (cell & kJournaled) != 0) return;
  // Past half the cells a whole copy is as cheap as the journal, and the
  // journal stays within two bytes a cell.
  if (journal_.size() >= cells_.size() / 2) {
    BeginWholeGridChange();
    return;
  }
  cell |= kJournaled;
  journal_.push_back(static_cast<uint32_t>(index));
}

bool TraceGrid::SavedSolid(GridPoint p) const {
  const uint8_t cell = cells_[Index(p)];
  // An unjournalled cell with no whole-grid change pending is unchanged since the save, so its
  // current bit is read; its kSaved bit may be older.
  const bool tracked = !wholeGridChanged_ && (cell & kJournaled) == 0;
  return (cell & (tracked ? kSolid : kSaved)) != 0;
}

uint8_t* TraceGrid::BeginWholeGridChange() {
  wholeGridChanged_ = true;
  journal_.clear();
  journal_.shrink_to_fit();
  // Direct writes bypass SetSolid's lowering of the scan position, so the scan starts over.
  scanPosition_ = 0;
  return cells_.data();
}

void TraceGrid::SaveGrid() {
  // kSaved is the solid bit shifted up three, so one shift copies the value either way.
  static_assert(kSaved == kSolid << 3);
  auto save = [](uint8_t& cell) {
    // Clearing kJournaled means the cell's next change journals it again.
    cell = static_cast<uint8_t>((cell & ~(kSaved | kJournaled)) | ((cell & kSolid) << 3));
  };
  if (wholeGridChanged_) {
    for (uint8_t& cell : cells_) save(cell);
    wholeGridChanged_ = false;
    return;
  }
  for (uint32_t index : journal_) save(cells_[index]);
  journal_.clear();
}

void TraceGrid::RestoreGrid() {
  auto restore = [](uint8_t& cell) {
    cell = static_cast<uint8_t>((cell & ~(kSolid | kJournaled)) | ((cell & kSaved) >> 3));
  };
  if (wholeGridChanged_) {
    for (uint8_t& cell : cells_) restore(cell);
    wholeGridChanged_ = false;
    // A full restore can bring back solid cells anywhere, so the scan starts over.
    scanPosition_ = 0;
    return;
  }
  for (uint32_t index : journal_) {
    restore(cells_[index]);
    // Restored solid cells lower the scan position just as SetSolid does.
    if ((cells_[index] & kSolid) != 0 && index < scanPosition_) scanPosition_ = index;
  }
  journal_.clear();
}

GridPoint TraceGrid::FindFirstSolid() {
  scanPosition_ = SkipCellsWithout(cells_.data(), scanPosition_, cells_.size(), kSolid);
  if (scanPosition_ == cells_.size()) return {area_.AreaRight, area_.AreaBottom};
  return PointAt(scanPosition_);
}

void TraceGrid::MarkPossible(GridPoint p, bool active) {
  uint8_t& cell = cells_[Index(p)];
  // kActive is cleared before being set from active, so an active possible can be marked inactive.
  cell = static_cast<uint8_t>((cell & ~kActive) | kPossible | (active ? kActive : 0));
}

}  // namespace morvane
