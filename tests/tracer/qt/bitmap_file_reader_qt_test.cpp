// The tracer's own bitmap reader against Qt's codecs, which read every BMP
// before it: the same colours for every file it takes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/qt/raster_image.h"
#include "support/bitmap_file_bytes.h"
#include "tracer/bitmap_file_reader.h"

namespace morvane {
namespace {

using testing::BitmapFileSpec;

// Every index or colour the depth has room for, spread over the picture.
BitmapFileSpec Pattern(int bitsPerPixel, bool topDown, uint32_t coloursUsed) {
  // Width 13 gives rows of 2, 7, 13 and 39 bytes at 1, 4, 8 and 24 bits, none a multiple of four.
  BitmapFileSpec spec{.width = 13, .height = 7, .bitsPerPixel = bitsPerPixel, .topDown = topDown,
                      .coloursUsed = coloursUsed};
  // No palette above 8 bits. Otherwise it holds coloursUsed entries or, when that is 0, every
  // index: 4 bits and 0 give 16, and 8 bits and 5 give 5.
  const uint32_t entries = bitsPerPixel > 8 ? 0 : coloursUsed != 0 ? coloursUsed : 1u << bitsPerPixel;
  // Entry 0 is 0x102030 and each next entry adds 0x010305, so no two entries hold the same value.
  for (uint32_t entry = 0; entry < entries; ++entry) spec.palette.push_back(entry * 0x010305 + 0x102030);
  // Indices run over every value the depth holds, so 8 bits with 5 colours still writes indices
  // past 4.
  const uint32_t values = bitsPerPixel > 8 ? 0 : 1u << bitsPerPixel;
  for (int y = 0; y < spec.height; ++y) {
    for (int x = 0; x < spec.width; ++x) {
      // 37 is odd, so at 1 and 4 bits each run of 2 or 16 pixels in reading order holds every
      // index once. Pixel (1, 0) gets 37: index 1 at 1 bit and 5 at 4 bits.
      const uint32_t step = static_cast<uint32_t>(y * spec.width + x) * 37;
      spec.pixels.push_back(bitsPerPixel > 8 ? (step * 0x9E3779u) & 0xFFFFFF : step % values);
    }
  }
  return spec;
}

TEST(BitmapReaderQtTest, TheSameColoursAsQtsCodecs) {
  struct Case {
    const char* name;
    BitmapFileSpec spec;
  };
  BitmapFileSpec laterHeader = Pattern(4, false, 0);
  // With headerBytes at 108, the palette and pixels sit further into the file than in the other
  // cases.
  laterHeader.headerBytes = 108;
  const Case cases[] = {
      {"1 bit", Pattern(1, false, 0)},          {"1 bit top-down", Pattern(1, true, 0)},
      {"4 bits", Pattern(4, false, 0)},         {"8 bits", Pattern(8, false, 0)},
      {"8 bits top-down", Pattern(8, true, 0)}, {"24 bits", Pattern(24, false, 0)},
      {"32 bits", Pattern(32, true, 0)},        {"4 bits, later header", laterHeader},
      // Indices past a short palette.
      {"8 bits, 5 colours", Pattern(8, false, 5)}, {"1 bit, 1 colour", Pattern(1, false, 1)},
      {"4 bits, 3 colours", Pattern(4, true, 3)},
  };
  for (const Case& c : cases) {
    const std::string bytes = testing::BitmapFileBytes(c.spec);
    const Expected<Raster> codecs = DecodeRasterImage(bytes, "picture.bmp");
    // The reader answers an error, no picture or a picture, and every case here must give a
    // picture.
    const Expected<std::optional<TracedPicture>> read = ReadPlainBitmap(bytes, "picture.bmp");
    ASSERT_TRUE(codecs) << c.name << ": " << codecs.message();
    ASSERT_TRUE(read && *read) << c.name;
    const std::optional<TracedPicture>& direct = *read;
    // Sizes are checked first, so the pixel loop stays inside both pictures.
    ASSERT_EQ(direct->Width(), codecs->Width()) << c.name;
    ASSERT_EQ(direct->Height(), codecs->Height()) << c.name;
    for (int y = 0; y < codecs->Height(); ++y) {
      for (int x = 0; x < codecs->Width(); ++x) {
        ASSERT_EQ(direct->Pixel(x, y), codecs->Pixel(x, y)) << c.name << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace morvane
