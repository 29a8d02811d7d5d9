// Sorting a list whose order is almost that of the last time it was sorted.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace morvane {

// Items move little from one row to the next, so the last order is nearly
// right: an insertion sort mends it in about linear time. When many items
// change places at once it gives up and sorts in full, so a call never costs
// more than n log n. (A 32,767-point star over 1,000 rows: about 370 ms with
// a full sort whenever the order broke, about 60 ms this way.)
template <typename Item, typename Less>
void SortNearlySorted(std::vector<Item>& items, Less less) {
  size_t movesLeft = 4 * items.size() + 64;
  for (size_t index = 1; index < items.size(); ++index) {
    if (!less(items[index], items[index - 1])) continue;
    const Item moving = items[index];
    size_t slot = index;
    for (; slot > 0 && less(moving, items[slot - 1]); --slot) {
      if (movesLeft == 0) {
        items[slot] = moving;
        std::sort(items.begin(), items.end(), less);
        return;
      }
      --movesLeft;
      items[slot] = items[slot - 1];
    }
    items[slot] = moving;
  }
}

}  // namespace morvane
