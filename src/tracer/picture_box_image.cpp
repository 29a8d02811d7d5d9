/*
 * Presents the picture box as the traced picture, filled with the background colour past its right
 * and bottom edges, with painted pixels laid over both. Pixel, ColourRow and ToRaster give
 * colours; Matcher gives 0/1 rows for one colour, comparing only the RGB bits. In every one of
 * these, the painted layer overrides the other two.
 */
#include "tracer/picture_box_image.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace morvane {

PictureBoxImage::PictureBoxImage(TracedPicture picture, Colour background)
    : picture_(std::move(picture)), background_(background) {
  painted_.Reset(PixelCount());
}

Colour PictureBoxImage::Pixel(int x, int y) const {
  if (const std::optional<Colour> painted = painted_.At(IndexOf(x, y))) return *painted;
  if (x < picture_.Width() && y < picture_.Height()) return picture_.Pixel(x, y);
  return background_;
}

void PictureBoxImage::Paint(int x, int y, Colour colour) {
  // Positions outside the box are ignored, so IndexOf is only ever given positions that lie in the
  // layer.
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  painted_.Paint(IndexOf(x, y), colour);
}

void PictureBoxImage::ColourRow(int y, int from, int to, Colour* colours) const {
  // Clamps to the picture's part of the row: from 0 to 100 with a picture width of 60 gives 60
  // picture pixels and 40 of background; a row below the picture is all background.
  const int pictureTo = y < picture_.Height() ? std::max(from, std::min(to, picture_.Width())) : from;
  for (int x = from; x < pictureTo; ++x) colours[x - from] = picture_.Pixel(x, y);
  std::fill(colours + (pictureTo - from), colours + (to - from), background_);
  const size_t first = IndexOf(from, y);
  // Painted pixels are applied last, so they replace both picture and background colours.
  painted_.ForEachIn(first, IndexOf(to, y),
                     [&](size_t index, Colour colour) { colours[index - first] = colour; });
}

Raster PictureBoxImage::ToRaster() const {
  Raster raster(Width(), Height(), background_);
  std::vector<Colour> row(static_cast<size_t>(Width()));
  for (int y = 0; y < Height(); ++y) {
    ColourRow(y, 0, Width(), row.data());
    for (int x = 0; x < Width(); ++x) raster.SetPixel(x, y, row[static_cast<size_t>(x)]);
  }
  return raster;
}

PictureBoxImage::Matcher::Matcher(const PictureBoxImage& image, Colour colour)
    : image_(image),
      pictureMatcher_(image.picture_.MatcherFor(colour)),
      backgroundMatches_((image.background_ & kRgbMask) == (colour & kRgbMask) ? 1 : 0),
      colour_(colour & kRgbMask) {}

void PictureBoxImage::Matcher::MatchRow(int y, int from, int to, uint8_t* matches) const {
  const TracedPicture& picture = image_.picture_;
  const int pictureTo = y < picture.Height() ? std::max(from, std::min(to, picture.Width())) : from;
  if (pictureTo > from) pictureMatcher_.MatchRow(y, from, pictureTo, matches);
  const int backgroundFrom = std::max(from, pictureTo);
  if (to > backgroundFrom) {
    std::memset(matches + (backgroundFrom - from), backgroundMatches_, static_cast<size_t>(to - backgroundFrom));
  }
  const size_t first = image_.IndexOf(from, y);
  // Painted pixels are matched by their own colour, overriding what the picture or the background
  // gave for them.
  image_.painted_.ForEachIn(first, image_.IndexOf(to, y), [&](size_t index, Colour colour) {
    matches[index - first] = (colour & kRgbMask) == colour_ ? 1 : 0;
  });
}

}  // namespace morvane
