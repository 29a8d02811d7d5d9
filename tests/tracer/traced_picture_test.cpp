#include "tracer/traced_picture.h"

#include <gtest/gtest.h>

#include <random>

namespace morvane {
namespace {

// Pictures of 1 to 1,000 colours are kept as indices or as colours by their
// number; every form answers the same pixels and matches. Colours differing
// only in their top byte match alike but read back as they were.
TEST(TracedPictureTest, AnyNumberOfColoursReadsAndMatchesAsItsPixels) {
  constexpr int kWidth = 37, kHeight = 9;
  std::mt19937 random(13);
  for (int colourCount : {1, 2, 3, 256, 257, 1000}) {
    std::vector<Colour> colours;
    for (int index = 0; index < colourCount; ++index) {
      colours.push_back(index % 2 ? 0xFF000000u | (index / 2) : static_cast<Colour>(index / 2));
    }
    Raster raster(kWidth, kHeight, colours[0]);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Runs of one colour, as in drawn pictures, and every colour once.
        const int at = y * kWidth + x;
        const size_t index = at < colourCount ? at : random() % 4 == 0 ? random() % colourCount : 0;
        raster.SetPixel(x, y, colours[index]);
      }
    }
    const TracedPicture picture(raster);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        ASSERT_EQ(picture.Pixel(x, y), raster.Pixel(x, y)) << colourCount << " colours, " << x << "," << y;
      }
    }
    for (Colour colour : {colours[0], colours[colourCount / 2], 0x123456u}) {
      const TracedPicture::Matcher matcher = picture.MatcherFor(colour);
      for (int y = 0; y < kHeight; ++y) {
        uint8_t matches[kWidth];
        const int from = y % 5;
        matcher.MatchRow(y, from, kWidth, matches);
        for (int x = from; x < kWidth; ++x) {
          ASSERT_EQ(matches[x - from], (raster.Pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0)
              << colourCount << " colours, " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace morvane
