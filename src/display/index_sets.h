// Sets of small indices answering in a few word operations what a row sweep
// asks of them: the largest member, and whether the members above an index
// are odd in number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace morvane {

// Indices below a fixed size; a tree of 64-bit words, each bit of a level
// marking a non-empty word of the level below.
class LargestIndexSet {
 public:
  explicit LargestIndexSet(size_t size);
  void Insert(size_t index);
  void Erase(size_t index);
  // The largest member, -1 when there is none.
  int64_t Largest() const { return largest_; }

 private:
  int64_t FindLargest() const;

  std::vector<std::vector<uint64_t>> levels_;  // the members first, one word last
  int64_t largest_ = -1;  // asked once a span end, searched only when it leaves
};

// Indices below a fixed size, each in or out; the same tree of words, each
// bit of a level the parity of a word of the level below.
class ParityIndexSet {
 public:
  explicit ParityIndexSet(size_t size);
  void Toggle(size_t index);
  // Whether an odd number of members lie above index (-1: all of them).
  bool OddAbove(int64_t index) const;

 private:
  std::vector<std::vector<uint64_t>> levels_;  // the members first, one word last
};

}  // namespace morvane
