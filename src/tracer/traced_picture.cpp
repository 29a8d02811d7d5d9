#include "tracer/traced_picture.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace morvane {
namespace {

constexpr Colour kRgbMask = 0xFFFFFF;
constexpr size_t kPaletteSize = 256;
constexpr int kMatchBlock = 16;
// 4 KB of colours.
constexpr size_t kPrefetchAhead = 1024;

// Each bit of a byte, leftmost first, as a byte 0 or 1 of the result.
constexpr std::array<uint64_t, 256> ExpandedBits() {
  std::array<uint64_t, 256> table{};
  for (unsigned byte = 0; byte < 256; ++byte) {
    for (unsigned bit = 0; bit < 8; ++bit) {
      if ((byte >> (7 - bit)) & 1) table[byte] |= uint64_t{1} << (8 * bit);
    }
  }
  return table;
}
constexpr std::array<uint64_t, 256> kExpandedBits = ExpandedBits();
static_assert(std::endian::native == std::endian::little, "expanded bits assume little-endian bytes");

}  // namespace

TracedPicture::TracedPicture(Raster colours)
    : width_(colours.Width()), height_(colours.Height()), colours_(std::move(colours)) {}

TracedPicture TracedPicture::Indexed(int width, int height, int bitsPerPixel,
                                     std::vector<Colour> palette, RowOrder order) {
  TracedPicture picture;
  picture.width_ = std::max(width, 0);
  picture.height_ = std::max(height, 0);
  picture.bitsPerPixel_ = bitsPerPixel;
  picture.rowBytes_ = (static_cast<size_t>(picture.width_) * static_cast<size_t>(bitsPerPixel) + 31) / 32 * 4;
  picture.order_ = order;
  picture.indices_.assign(picture.rowBytes_ * static_cast<size_t>(picture.height_), 0);
  palette.resize(kPaletteSize, 0);
  picture.palette_ = std::move(palette);
  return picture;
}

const uint8_t* TracedPicture::IndexRow(int y) const {
  const int row = order_ == RowOrder::BottomUp ? height_ - 1 - y : y;
  return indices_.data() + static_cast<size_t>(row) * rowBytes_;
}

unsigned TracedPicture::IndexAt(const uint8_t* row, int x) const {
  const size_t bit = static_cast<size_t>(x) * static_cast<size_t>(bitsPerPixel_);
  const unsigned shift = 8 - static_cast<unsigned>(bitsPerPixel_) - static_cast<unsigned>(bit % 8);
  return (row[bit / 8] >> shift) & ((1u << bitsPerPixel_) - 1);
}

Colour TracedPicture::Pixel(int x, int y) const {
  if (!IsIndexed()) return colours_.Pixel(x, y);
  return palette_[IndexAt(IndexRow(y), x)];
}

TracedPicture::Matcher::Matcher(const TracedPicture& picture, Colour colour)
    : picture_(picture), colour_(colour & kRgbMask) {
  for (size_t index = 0; index < picture.palette_.size(); ++index) {
    indexMatches_[index] = (picture.palette_[index] & kRgbMask) == colour_ ? 1 : 0;
  }
}

void TracedPicture::Matcher::MatchRow(int y, int from, int to, uint8_t* matches) const {
  const TracedPicture& picture = picture_;
  if (!picture.IsIndexed()) {
    const std::vector<Colour>& all = picture.colours_.Pixels();
    const size_t rowStart = static_cast<size_t>(y) * static_cast<size_t>(picture.width_);
    const Colour* pixels = all.data() + rowStart;
    // Sixteen pixels a step through a block of fixed size, which the compiler
    // turns into vector compares (three times faster than a byte at a time);
    // the colour is a local, which a store through `matches` cannot change.
    const Colour colour = colour_;
    int x = from;
    for (; x + kMatchBlock <= to; x += kMatchBlock) {
      // The processor's own prefetch stops at page ends; asking a page ahead
      // made a picture far larger than the cache read as fast as one within
      // it (0.17 against 0.3 to 0.4 ns a pixel at 4096 x 4096).
      if (rowStart + static_cast<size_t>(x) + kPrefetchAhead < all.size()) __builtin_prefetch(pixels + x + kPrefetchAhead);
      std::array<uint8_t, kMatchBlock> block;
      for (int pixel = 0; pixel < kMatchBlock; ++pixel) block[pixel] = (pixels[x + pixel] & kRgbMask) == colour ? 1 : 0;
      std::memcpy(matches + (x - from), block.data(), block.size());
    }
    for (; x < to; ++x) matches[x - from] = (pixels[x] & kRgbMask) == colour ? 1 : 0;
    return;
  }
  const uint8_t* row = picture.IndexRow(y);
  int x = from;
  // One-bit rows eight pixels a step: a table spreads a byte's bits over
  // eight bytes, as the whole picture passes through here.
  if (picture.bitsPerPixel_ == 1) {
    const uint8_t whenClear = indexMatches_[0];
    const uint8_t whenSet = indexMatches_[1];
    const uint64_t flip = whenClear ? 0x0101010101010101ull : 0;
    for (; x < to && x % 8 != 0; ++x) matches[x - from] = indexMatches_[picture.IndexAt(row, x)];
    for (; x + 8 <= to; x += 8) {
      uint64_t eight = whenClear == whenSet ? 0x0101010101010101ull * whenClear
                                            : kExpandedBits[row[x / 8]] ^ flip;
      std::memcpy(matches + (x - from), &eight, sizeof eight);
    }
  }
  for (; x < to; ++x) matches[x - from] = indexMatches_[picture.IndexAt(row, x)];
}

}  // namespace morvane
