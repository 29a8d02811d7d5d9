// PaintLayer: the pixels painted over the tracer's picture box, by position:
// a few kept one by one, many in a layer as large as the image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "display/raster.h"

namespace morvane {

class PaintLayer {
 public:
  // Nothing painted over an image of this many pixels.
  void Reset(size_t pixels);
  void Paint(size_t index, Colour colour);
  std::optional<Colour> At(size_t index) const;
  // action(index, colour) for each painted pixel from begin up to end
  // (excluded), in order.
  template <typename Action>
  void ForEachIn(size_t begin, size_t end, Action action) const {
    if (dense_.empty()) {
      const auto last = sparse_.lower_bound(end);
      for (auto painted = sparse_.lower_bound(begin); painted != last; ++painted) action(painted->first, painted->second);
      return;
    }
    for (size_t index = begin; index < end; ++index) {
      if (painted_[index]) action(index, dense_[index]);
    }
  }

 private:
  void BecomeDense();

  size_t pixels_ = 0;
  // The painted pixels one by one while they are few: edges of one shape.
  std::map<size_t, Colour> sparse_;
  // Once they are many (the outlines of a whole rectangle fill), a colour
  // and a mark for every pixel: about 4 bytes a pixel, where the map's
  // nodes take some 48 bytes a painted pixel.
  std::vector<Colour> dense_;
  std::vector<bool> painted_;
};

}  // namespace morvane
