#include "display/index_sets.h"

#include <algorithm>
#include <bit>

namespace morvane {
namespace {

constexpr size_t kWordBits = 64;

int HighestBit(uint64_t word) { return 63 - std::countl_zero(word); }

}  // namespace

LargestIndexSet::LargestIndexSet(size_t size) {
  size_t words = size;
  do {
    words = (words + kWordBits - 1) / kWordBits;
    levels_.emplace_back(words == 0 ? 1 : words, 0);
  } while (words > 1);
}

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

ParityIndexSet::ParityIndexSet(size_t size) : tree_(size + 1, 0), members_(size, 0) {}

void ParityIndexSet::Toggle(size_t index) {
  memberCount_ = members_[index] ? memberCount_ - 1 : memberCount_ + 1;
  members_[index] ^= 1;
  allOdd_ = !allOdd_;
  for (size_t node = index + 1; node < tree_.size(); node += node & (~node + 1)) tree_[node] ^= 1;
}

bool ParityIndexSet::OddAbove(int64_t index) const {
  if (memberCount_ == 0) return false;
  bool oddUpToIndex = false;
  for (size_t node = static_cast<size_t>(index + 1); node > 0; node -= node & (~node + 1)) {
    oddUpToIndex = oddUpToIndex != (tree_[node] != 0);
  }
  return allOdd_ != oddUpToIndex;
}

}  // namespace morvane
