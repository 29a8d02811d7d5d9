// TracedPicture: a picture as the tracer keeps it, in the form it was read
// in: rows of palette indices (1, 4 or 8 bits a pixel) or of colours.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/raster.h"

namespace morvane {

// Colours match without their top byte.
inline constexpr Colour kRgbMask = 0xFFFFFF;

// Which order an indexed picture's rows lie in memory: bitmap files store
// the bottom row first, and are read as they lie.
enum class RowOrder { TopDown, BottomUp };

class TracedPicture {
 public:
  TracedPicture() = default;  // 0 x 0
  // A picture of colours; implicit, as any raster can be traced. One of at
  // most 256 colours, as most traced pictures are, is kept as indices.
  TracedPicture(Raster colours);  // NOLINT(google-explicit-constructor)
  // Rows of palette indices, all 0, each RowBytes() long (a multiple of
  // four bytes), the leftmost pixel in the most significant bits. An index
  // beyond the palette reads as black.
  static TracedPicture Indexed(int width, int height, int bitsPerPixel,
                               std::vector<Colour> palette, RowOrder order);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Precondition: (x, y) inside the picture.
  Colour Pixel(int x, int y) const;

  // Indexed pictures: the bytes of all rows in memory order, to be filled.
  uint8_t* IndexBytes() { return indices_.data(); }
  size_t IndexByteCount() const { return indices_.size(); }
  size_t RowBytes() const { return rowBytes_; }

  // Writes 1 into matches[x - from] for each pixel of row y from `from` up to
  // `to` (excluded) whose colour, without its top byte, is `colour`, else 0.
  // Precondition: 0 <= from <= to <= Width(), y inside the picture.
  class Matcher {
   public:
    void MatchRow(int y, int from, int to, uint8_t* matches) const;

   private:
    friend class TracedPicture;
    Matcher(const TracedPicture& picture, Colour colour);
    const TracedPicture& picture_;
    Colour colour_;
    // For an indexed picture: whether each index has the colour.
    std::array<uint8_t, 256> indexMatches_{};
  };
  Matcher MatcherFor(Colour colour) const { return Matcher(*this, colour); }

 private:
  // Indices of 1 or 8 bits for a raster of at most 256 colours: a quarter to
  // a thirty-second of its memory, matched as fast. False for more colours.
  bool IndexFewColours(const Raster& colours);
  bool IsIndexed() const { return bitsPerPixel_ != 0; }
  const uint8_t* IndexRow(int y) const;
  unsigned IndexAt(const uint8_t* row, int x) const;

  int width_ = 0;
  int height_ = 0;
  // 0 for a picture of colours.
  int bitsPerPixel_ = 0;
  size_t rowBytes_ = 0;
  RowOrder order_ = RowOrder::TopDown;
  std::vector<uint8_t> indices_;
  // Always 256 entries for an indexed picture, black past the file's own.
  std::vector<Colour> palette_;
  Raster colours_;
};

}  // namespace morvane
