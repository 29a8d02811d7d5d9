/*
 * Packs the traced area's solid cells into bit rows, each row framed by unsolid border cells, and
 * finds unwalked top edges by scanning whole words. Reset sizes the storage and clears only the
 * two border rows, ReadRow then clears and fills each area row from a row of 0/1 matches, and
 * FindUnwalkedTopEdge compares a row with the one above it. The walked bits mark edges that the
 * outline walk has already consumed.
 */
#include "tracer/exact_cells.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace morvane {
namespace {

constexpr size_t kWordBits = 64;

// Eight matches of 0 or 1 as eight bits, the first match in the lowest: the
// multiplication gathers each byte's bit into the top byte.
uint64_t PackEightMatches(const uint8_t* matches) {
  static_assert(std::endian::native == std::endian::little, "packing assumes little-endian bytes");
  uint64_t eight;
  std::memcpy(&eight, matches, sizeof eight);
  return (eight * 0x0102040810204080ull) >> 56;
}

// ORs up to 64 bits into the row from bit position `bit` on.
void OrBitsAt(uint64_t* row, size_t bit, uint64_t bits) {
  // A shift of 0 is handled on its own because shifting a 64-bit value by 64 is undefined; the
  // spill also writes the next word only when bits actually cross into it.
  const size_t shift = bit % kWordBits;
  row[bit / kWordBits] |= bits << shift;
  if (shift != 0 && (bits >> (kWordBits - shift)) != 0) row[bit / kWordBits + 1] |= bits >> (kWordBits - shift);
}

}  // namespace

void ExactCells::Reset(const TraceArea& area) {
  area_ = area;
  // One column on each side is border, so a width of 126 needs 128 bits in 2 words, and a width of
  // 127 needs 129 bits in 3 words.
  wordsPerRow_ = (static_cast<size_t>(area.Width()) + 2 + kWordBits - 1) / kWordBits;
  const size_t words = wordsPerRow_ * (static_cast<size_t>(area.Height()) + 2);
  // Storage only grows: a smaller area reuses the old arrays, and their stale words are cleared
  // either here (border rows) or in ReadRow.
  if (words > capacity_) {
    solid_.reset();
    walked_.reset();
    solid_ = std::make_unique_for_overwrite<uint64_t[]>(words);
    walked_ = std::make_unique_for_overwrite<uint64_t[]>(words);
    capacity_ = words;
  }
  for (size_t border : {size_t{0}, words - wordsPerRow_}) {
    std::fill_n(solid_.get() + border, wordsPerRow_, 0);
    std::fill_n(walked_.get() + border, wordsPerRow_, 0);
  }
}

void ExactCells::ReadRow(int y, int x, const uint8_t* matches, size_t count, uint8_t solidMatch) {
  uint64_t* row = solid_.get() + RowStart(y);
  std::fill_n(row, wordsPerRow_, 0);
  std::fill_n(walked_.get() + RowStart(y), wordsPerRow_, 0);
  size_t bit = static_cast<size_t>(x - area_.AreaLeft + 1);
  // With solidMatch 0, the cells that did not match are the solid ones, so the packed word is
  // inverted.
  const uint64_t flip = solidMatch != 0 ? 0 : ~uint64_t{0};
  size_t index = 0;
  for (; index + kWordBits <= count; index += kWordBits, bit += kWordBits) {
    uint64_t word = 0;
    for (size_t byte = 0; byte < 8; ++byte) word |= PackEightMatches(matches + index + 8 * byte) << (8 * byte);
    OrBitsAt(row, bit, word ^ flip);
  }
  uint64_t rest = 0;
  for (size_t shift = 0; index < count; ++index, ++shift) {
    // This is 1 exactly when the match equals solidMatch: with solidMatch 1 and match 1, 1^1^1
    // gives 1.
    rest |= uint64_t{(matches[index] ^ solidMatch ^ 1u) & 1u} << shift;
  }
  OrBitsAt(row, bit, rest);
}

int ExactCells::FindUnwalkedTopEdge(int x, int y) const {
  const size_t start = RowStart(y);
  const uint64_t* row = solid_.get() + start;
  // Above the area's top row lies the border row: nothing solid.
  const uint64_t* above = row - wordsPerRow_;
  const uint64_t* walked = walked_.get() + start;
  const size_t bit = static_cast<size_t>(x - area_.AreaLeft + 1);
  size_t word = bit / kWordBits;
  // A top edge bounds the solid cells where a cell and the cell above it differ, so XOR finds it;
  // the shift drops the columns before x in the first word only.
  uint64_t edges = (row[word] ^ above[word]) & ~walked[word] & (~uint64_t{0} << (bit % kWordBits));
  while (edges == 0) {
    if (++word == wordsPerRow_) return area_.AreaRight + 1;
    edges = (row[word] ^ above[word]) & ~walked[word];
  }
  // Bit b of word w is column AreaLeft - 1 + 64w + b, so bit 1 of word 0 gives AreaLeft.
  return area_.AreaLeft - 1 + static_cast<int>(word * kWordBits) + std::countr_zero(edges);
}

}  // namespace morvane
