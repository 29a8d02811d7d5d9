// PictureBoxImage: the image the tracer reads: the loaded picture with the
// two extra columns and rows of background colour that take part in
// tracing, answered rather than stored, and the pixels painted over both.
#pragma once

#include <cstdint>

#include "tracer/paint_layer.h"
#include "tracer/traced_picture.h"

namespace morvane {

// A wider or taller picture is refused rather than cropped: its cells and
// their exclusive corners must stay 16-bit values.
inline constexpr int kLargestTracedPictureSide = 32766;

class PictureBoxImage {
 public:
  PictureBoxImage() : PictureBoxImage(TracedPicture(), 0) {}  // only the extra columns and rows
  // The picture at the top-left, two columns on the right and two rows at
  // the bottom in the background colour.
  PictureBoxImage(TracedPicture picture, Colour background);

  int Width() const { return picture_.Width() + 2; }
  int Height() const { return picture_.Height() + 2; }
  const TracedPicture& Picture() const { return picture_; }
  Colour Background() const { return background_; }
  void SetBackground(Colour colour) { background_ = colour; }

  // Precondition: (x, y) inside the image.
  Colour Pixel(int x, int y) const;
  // Paints over the picture and background; ignored outside the image.
  void Paint(int x, int y, Colour colour);
  void ClearPaint() { painted_.Reset(PixelCount()); }

  // Columns from..to-1 of row y as the box shows them, into colours[0..].
  // Precondition: 0 <= from <= to <= Width(), 0 <= y < Height().
  void ColourRow(int y, int from, int to, Colour* colours) const;
  // The whole image as the box shows it.
  Raster ToRaster() const;

  // Writes 1 into matches[x - from] for each pixel of row y from `from` up to
  // `to` (excluded) whose colour, without its top byte, is `colour`, else 0.
  // Precondition: 0 <= from <= to <= Width(), 0 <= y < Height().
  class Matcher {
   public:
    void MatchRow(int y, int from, int to, uint8_t* matches) const;

   private:
    friend class PictureBoxImage;
    Matcher(const PictureBoxImage& image, Colour colour);
    const PictureBoxImage& image_;
    TracedPicture::Matcher pictureMatcher_;
    uint8_t backgroundMatches_;
    Colour colour_;
  };
  Matcher MatcherFor(Colour colour) const { return Matcher(*this, colour); }

 private:
  size_t IndexOf(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(Width()) + static_cast<size_t>(x);
  }
  size_t PixelCount() const { return static_cast<size_t>(Width()) * static_cast<size_t>(Height()); }

  TracedPicture picture_;
  Colour background_ = 0;
  // The painted pixels by IndexOf, the last paint of each.
  PaintLayer painted_;
};

}  // namespace morvane
