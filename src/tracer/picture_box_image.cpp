#include "tracer/picture_box_image.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace morvane {
namespace {

constexpr Colour kRgbMask = 0xFFFFFF;

}  // namespace

PictureBoxImage::PictureBoxImage(TracedPicture picture, Colour background)
    : picture_(std::move(picture)), background_(background) {}

Colour PictureBoxImage::Pixel(int x, int y) const {
  if (!painted_.empty()) {
    const auto found = painted_.find(IndexOf(x, y));
    if (found != painted_.end()) return found->second;
  }
  if (x < picture_.Width() && y < picture_.Height()) return picture_.Pixel(x, y);
  return background_;
}

void PictureBoxImage::Paint(int x, int y, Colour colour) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  painted_[IndexOf(x, y)] = colour;
}

void PictureBoxImage::ColourRow(int y, Colour* colours) const {
  const int pictureWidth = y < picture_.Height() ? picture_.Width() : 0;
  for (int x = 0; x < pictureWidth; ++x) colours[x] = picture_.Pixel(x, y);
  std::fill(colours + pictureWidth, colours + Width(), background_);
  const auto rowEnd = painted_.lower_bound(IndexOf(0, y + 1));
  for (auto painted = painted_.lower_bound(IndexOf(0, y)); painted != rowEnd; ++painted) {
    colours[painted->first % static_cast<uint64_t>(Width())] = painted->second;
  }
}

Raster PictureBoxImage::ToRaster() const {
  Raster raster(Width(), Height(), background_);
  std::vector<Colour> row(static_cast<size_t>(Width()));
  for (int y = 0; y < Height(); ++y) {
    ColourRow(y, row.data());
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
  const auto rowEnd = image_.painted_.lower_bound(image_.IndexOf(to, y));
  for (auto painted = image_.painted_.lower_bound(image_.IndexOf(from, y)); painted != rowEnd; ++painted) {
    const int x = static_cast<int>(painted->first % static_cast<uint64_t>(image_.Width()));
    matches[x - from] = (painted->second & kRgbMask) == colour_ ? 1 : 0;
  }
}

}  // namespace morvane
