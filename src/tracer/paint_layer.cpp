/*
 * Records painted pixels, first in an ordered map and, once they pass one pixel in kDenseShare, in
 * full arrays as large as the image. Paint switches the storage form, and At and ForEachIn read
 * from whichever form is active.
 */
#include "tracer/paint_layer.h"

namespace morvane {
namespace {

// Past one painted pixel in this many, the full layer costs less.
constexpr size_t kDenseShare = 12;

}  // namespace

void PaintLayer::Reset(size_t pixels) {
  pixels_ = pixels;
  sparse_.clear();
  dense_ = {};
  painted_ = {};
}

void PaintLayer::Paint(size_t index, Colour colour) {
  if (!dense_.empty()) {
    dense_[index] = colour;
    painted_[index] = true;
    return;
  }
  sparse_[index] = colour;
  // With 1200 pixels, the 101st distinct painted pixel makes the layer dense.
  if (sparse_.size() > pixels_ / kDenseShare) BecomeDense();
}

std::optional<Colour> PaintLayer::At(size_t index) const {
  if (!dense_.empty()) return painted_[index] ? std::optional<Colour>(dense_[index]) : std::nullopt;
  const auto found = sparse_.find(index);
  if (found == sparse_.end()) return std::nullopt;
  return found->second;
}

void PaintLayer::BecomeDense() {
  dense_.assign(pixels_, 0);
  // Marks are kept apart from colours so that a painted colour 0 is still told apart from an
  // unpainted pixel.
  painted_.assign(pixels_, false);
  for (const auto& [index, colour] : sparse_) {
    dense_[index] = colour;
    painted_[index] = true;
  }
  sparse_.clear();
}

}  // namespace morvane
