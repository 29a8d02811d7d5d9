#include "display/index_sets.h"

#include <algorithm>
#include <bit>

namespace morvane {
namespace {

constexpr size_t kWordBits = 64;

int HighestBit(uint64_t word) { return 63 - std::countl_zero(word); }

// A bit for each index, then a bit for each word of the level below, up to
// one word.
std::vector<std::vector<uint64_t>> BitLevels(size_t size) {
  std::vector<std::vector<uint64_t>> levels;
  size_t words = size;
  do {
    words = (words + kWordBits - 1) / kWordBits;
    levels.emplace_back(words == 0 ? 1 : words, 0);
  } while (words > 1);
  return levels;
}

}  // namespace

LargestIndexSet::LargestIndexSet(size_t size) : levels_(BitLevels(size)) {}

void LargestIndexSet::Insert(size_t index) {
  largest_ = std::max(largest_, static_cast<int64_t>(index));
  for (std::vector<uint64_t>& level : levels_) {
    uint64_t& word = level[index / kWordBits];
    const bool wasEmpty = word == 0;
    word |= uint64_t{1} << (index % kWordBits);
    if (!wasEmpty) return;
    index /= kWordBits;
  }
}

void LargestIndexSet::Erase(size_t index) {
  const bool wasLargest = static_cast<int64_t>(index) == largest_;
  for (std::vector<uint64_t>& level : levels_) {
    uint64_t& word = level[index / kWordBits];
    word &= ~(uint64_t{1} << (index % kWordBits));
    if (word != 0) break;
    index /= kWordBits;
  }
  if (wasLargest) largest_ = FindLargest();
}

int64_t LargestIndexSet::FindLargest() const {
  const uint64_t top = levels_.back().front();
  if (top == 0) return -1;
  size_t index = static_cast<size_t>(HighestBit(top));
  for (size_t level = levels_.size() - 1; level-- > 0;) {
    index = index * kWordBits + static_cast<size_t>(HighestBit(levels_[level][index]));
  }
  return static_cast<int64_t>(index);
}

ParityIndexSet::ParityIndexSet(size_t size) : levels_(BitLevels(size)) {}

// A member flips the parity of its word, so of the word's bit a level up,
// and so on to the top.
void ParityIndexSet::Toggle(size_t index) {
  for (std::vector<uint64_t>& level : levels_) {
    level[index / kWordBits] ^= uint64_t{1} << (index % kWordBits);
    index /= kWordBits;
  }
}

// The members after the index in its word, then the words after its word
// counted a level up, and so on: one word a level.
bool ParityIndexSet::OddAbove(int64_t index) const {
  size_t first = static_cast<size_t>(index + 1);
  int odd = 0;
  for (const std::vector<uint64_t>& level : levels_) {
    const size_t word = first / kWordBits;
    if (word < level.size()) odd ^= std::popcount(level[word] >> (first % kWordBits)) & 1;
    first = word + 1;
  }
  return odd != 0;
}

}  // namespace morvane
