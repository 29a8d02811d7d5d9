/*
 * Drives LargestIndexSet and ParityIndexSet with random toggles and checks each answer against a
 * plain vector of flags. For each size, 3,000 steps flip one index in both sets and in their
 * mirrors. Largest() is then compared with a scan down from the top, which gives -1 when the set
 * is empty, and OddAbove(above) with the XOR of the flags strictly above.
 */
#include "display/index_sets.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace morvane {
namespace {

// Against a plain list of flags, at sizes on either side of each level's
// word boundary.
TEST(IndexSetsTest, AnswerAsAListOfFlagsWould) {
  std::mt19937 random(64);
  for (size_t size : {size_t{1}, size_t{63}, size_t{64}, size_t{65}, size_t{4095}, size_t{4097},
                      size_t{262145}}) {
    LargestIndexSet largest(size);
    ParityIndexSet parity(size);
    std::vector<int> inLargest(size, 0), inParity(size, 0);
    // Members bunch at the ends, where the levels' words begin and end.
    auto pick = [&] {
      const size_t near = std::uniform_int_distribution<size_t>(0, 9)(random);
      const size_t any = std::uniform_int_distribution<size_t>(0, size - 1)(random);
      // Half the picks are uniform; the rest lie within ten of the first or last index, clamped so
      // that a size of 1 always gives 0.
      return random() % 2 ? any : random() % 2 ? std::min(near, size - 1) : size - 1 - std::min(near, size - 1);
    };
    for (int step = 0; step < 3000; ++step) {
      const size_t index = pick();
      if (inLargest[index]) {
        largest.Erase(index);
      } else {
        largest.Insert(index);
      }
      inLargest[index] ^= 1;
      parity.Toggle(index);
      inParity[index] ^= 1;

      int64_t expectedLargest = -1;
      for (size_t at = size; at-- > 0;) {
        if (inLargest[at]) {
          expectedLargest = static_cast<int64_t>(at);
          break;
        }
      }
      ASSERT_EQ(largest.Largest(), expectedLargest) << "size " << size << ", step " << step;
      // About one query in eight subtracts one, so above can be -1 and the whole set is counted.
      const int64_t above = static_cast<int64_t>(pick()) - (random() % 8 == 0 ? 1 : 0);
      int odd = 0;
      for (size_t at = static_cast<size_t>(above + 1); at < size; ++at) odd ^= inParity[at];
      ASSERT_EQ(parity.OddAbove(above), odd != 0) << "size " << size << ", above " << above;
    }
  }
}

}  // namespace
}  // namespace morvane
