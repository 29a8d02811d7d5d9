#include "tracer/traced_picture.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace morvane {
namespace {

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

// The palette of a picture as its pixels are met: a colour's index by an
// open-addressed table, the last colour met checked first, as runs of one
// colour are the rule.
class PaletteBuilder {
 public:
  // The colour's index, a new one if need be; -1 past 256 colours.
  int IndexOf(Colour colour) {
    if (colour == lastColour_ && lastIndex_ >= 0) return lastIndex_;
    size_t slot = (colour * 0x9E3779B1u) >> 23;  // of kSlots
    while (slots_[slot].index != 0 && slots_[slot].colour != colour) slot = (slot + 1) % kSlots;
    if (slots_[slot].index == 0) {
      if (palette_.size() == kPaletteSize) return -1;
      palette_.push_back(colour);
      slots_[slot] = {colour, static_cast<uint16_t>(palette_.size())};
    }
    lastColour_ = colour;
    lastIndex_ = slots_[slot].index - 1;
    return lastIndex_;
  }
  std::vector<Colour> TakePalette() { return std::move(palette_); }

 private:
  static constexpr size_t kSlots = 512;
  struct Slot {
    Colour colour = 0;
    uint16_t index = 0;  // 1 more than the palette's; 0 for a free slot
  };
  std::array<Slot, kSlots> slots_{};
  std::vector<Colour> palette_;
  Colour lastColour_ = 0;
  int lastIndex_ = -1;
};

TracedPicture::TracedPicture(Raster colours) : width_(colours.Width()), height_(colours.Height()) {
  if (!IndexFewColours(colours)) colours_ = std::move(colours);
}

bool TracedPicture::IndexFewColours(const Raster& colours) {
  PaletteBuilder palette;
  for (Colour colour : colours.Pixels()) {
    if (palette.IndexOf(colour) < 0) return false;
  }
  std::vector<Colour> found = palette.TakePalette();
  const int bits = found.size() <= 2 ? 1 : 8;
  *this = Indexed(width_, height_, bits, found, RowOrder::TopDown);
  // The same palette in the same order gives the same indices.
  PaletteBuilder indices;
  for (int y = 0; y < height_; ++y) {
    uint8_t* row = indices_.data() + static_cast<size_t>(y) * rowBytes_;
    const Colour* pixels = colours.Pixels().data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
    for (int x = 0; x < width_; ++x) {
      const auto index = static_cast<uint8_t>(indices.IndexOf(pixels[x]));
      if (bits == 8) {
        row[x] = index;
      } else {
        row[x / 8] = static_cast<uint8_t>(row[x / 8] | (index << (7 - x % 8)));
      }
    }
  }
  return true;
}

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
  if (picture.bitsPerPixel_ == 8) {
    for (; x < to; ++x) matches[x - from] = indexMatches_[row[x]];
    return;
  }
  for (; x < to; ++x) matches[x - from] = indexMatches_[picture.IndexAt(row, x)];
}

}  // namespace morvane
