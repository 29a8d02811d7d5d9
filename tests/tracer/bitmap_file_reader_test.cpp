#include "tracer/bitmap_file_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/bitmap_file_bytes.h"
#include "fake_trace_listener.h"
#include "support/fake_picture_files.h"
#include "support/temp_folder.h"
#include "support/not_regular_files.h"
#include "tracer/edge_tracer.h"

namespace morvane {
namespace {

using testing::BitmapFileSpec;

constexpr Colour kPaper = 0xFFFFFF;
constexpr Colour kInk = 0x203040;

// Ink on paper: a ring and a bar, odd-sized so that rows end mid-byte.
bool Inked(int x, int y) {
  const int dx = x - 9;
  const int dy = y - 8;
  const int distance = dx * dx + dy * dy;
  return (distance <= 36 && distance >= 9) || (y == 15 && x > 2);
}

// The ink picture at each depth, the ink and paper at palette entries that
// make a wrong bit order or row order show.
BitmapFileSpec InkSpec(int bitsPerPixel, bool topDown) {
  BitmapFileSpec spec{.width = 21, .height = 17, .bitsPerPixel = bitsPerPixel, .topDown = topDown};
  const bool indexed = bitsPerPixel <= 8;
  const uint32_t paperIndex = bitsPerPixel == 1 ? 1 : 2;
  if (indexed) spec.palette = {0x000000, kPaper, kPaper, kInk};
  for (int y = 0; y < spec.height; ++y) {
    for (int x = 0; x < spec.width; ++x) {
      if (indexed) {
        spec.pixels.push_back(Inked(x, y) ? (bitsPerPixel == 1 ? 0 : 3) : paperIndex);
      } else {
        spec.pixels.push_back(Inked(x, y) ? kInk : kPaper);
      }
    }
  }
  if (bitsPerPixel == 1) spec.palette = {kInk, kPaper};
  return spec;
}

struct BitmapReaderTest : ::testing::Test {
  testing::TempFolder folder;
  std::string Written(const BitmapFileSpec& spec) {
    folder.Write("picture.bmp", testing::BitmapFileBytes(spec));
    return folder.Path("picture.bmp");
  }
};

// The reader's verdict on the spec's file: the picture, nothing (left to
// the codecs), or a failure.
Expected<std::optional<TracedPicture>> Read(const BitmapFileSpec& spec) {
  return ReadPlainBitmap(testing::BitmapFileBytes(spec), "picture.bmp");
}

TEST_F(BitmapReaderTest, EveryPlainDepthReadsAsItsColours) {
  for (int bits : {1, 4, 8, 24, 32}) {
    for (bool topDown : {false, true}) {
      const BitmapFileSpec spec = InkSpec(bits, topDown);
      Expected<std::optional<TracedPicture>> read = Read(spec);
      ASSERT_TRUE(read && *read) << bits << (topDown ? " top-down" : "");
      const std::optional<TracedPicture>& picture = *read;
      ASSERT_EQ(picture->Width(), spec.width);
      ASSERT_EQ(picture->Height(), spec.height);
      for (int y = 0; y < spec.height; ++y) {
        for (int x = 0; x < spec.width; ++x) {
          ASSERT_EQ(picture->Pixel(x, y), testing::SpecColour(spec, x, y)) << bits << " " << x << "," << y;
        }
      }
    }
  }
}

TEST_F(BitmapReaderTest, AShortPaletteAndALaterHeaderAreRead) {
  BitmapFileSpec spec = InkSpec(8, false);
  spec.coloursUsed = 4;
  spec.headerBytes = 124;
  Expected<std::optional<TracedPicture>> picture = Read(spec);
  ASSERT_TRUE(picture && *picture);
  EXPECT_EQ((*picture)->Pixel(0, 0), kPaper);
  EXPECT_EQ((*picture)->Pixel(3, 15), kInk);
}

TEST_F(BitmapReaderTest, WhatItDoesNotTakeIsLeftToTheCodecs) {
  struct Case {
    const char* name;
    BitmapFileSpec spec;
  };
  BitmapFileSpec compressed = InkSpec(8, false);
  compressed.compression = 1;
  BitmapFileSpec sixteenBits = InkSpec(24, false);
  sixteenBits.bitsPerPixel = 16;
  BitmapFileSpec alphaHeader = InkSpec(32, false);
  alphaHeader.headerBytes = 124;
  BitmapFileSpec tooManyColours = InkSpec(4, false);
  tooManyColours.coloursUsed = 17;
  BitmapFileSpec empty = InkSpec(8, false);
  empty.width = 0;
  empty.pixels.clear();
  BitmapFileSpec os2Header = InkSpec(8, false);
  os2Header.headerBytes = 12;
  const Case cases[] = {{"compressed", compressed},           {"16 bits", sixteenBits},
                        {"alpha header", alphaHeader},        {"too many colours", tooManyColours},
                        {"empty", empty},                     {"OS/2 header", os2Header}};
  for (const Case& c : cases) {
    Expected<std::optional<TracedPicture>> read = Read(c.spec);
    ASSERT_TRUE(read) << c.name << ": " << read.message();
    EXPECT_FALSE(*read) << c.name;
  }
  for (std::string_view other : {"", "B", "not a picture", "\x89PNG\r\n"}) {
    Expected<std::optional<TracedPicture>> read = ReadPlainBitmap(other, "picture.bmp");
    ASSERT_TRUE(read) << other;
    EXPECT_FALSE(*read) << other;
  }
}

// A codec reads a bitmap cut short as if the missing rows were there (they
// come out as ink): a file this reader takes and finds damaged is refused,
// never handed to the codecs.
TEST_F(BitmapReaderTest, ADamagedBitmapIsRefusedAndNeverDecoded) {
  const std::string whole = testing::BitmapFileBytes(InkSpec(1, false));
  ASSERT_EQ(whole.size(), 130u);  // 62 bytes of headers and palette, 17 rows of 4
  std::string pixelsInPalette = whole;
  pixelsInPalette[10] = 58;
  const struct {
    std::string bytes;
    std::string reason;
  } cases[] = {
      {whole.substr(0, 129), "the bitmap is cut short; its headers call for 130 bytes and the file holds 129"},
      {whole.substr(0, 58), "the bitmap is cut short; its headers call for 130 bytes and the file holds 58"},
      {whole.substr(0, 30), "the bitmap is cut short; its headers call for 54 bytes and the file holds 30"},
      {whole.substr(0, 8), "the bitmap is cut short; its headers call for 18 bytes and the file holds 8"},
      {pixelsInPalette,
       "the bitmap's pixels start at byte 58, inside its headers and palette, which end at byte 62"},
  };
  testing::FakePictureFiles codecs;
  const std::string path = folder.Path("picture.bmp");
  codecs.files[path] = Raster(21, 17, kInk);
  for (const auto& c : cases) {
    folder.Write("picture.bmp", c.bytes);
    Expected<TracedPicture> picture = LoadTracedPicture(path, codecs);
    ASSERT_FALSE(picture) << c.reason;
    EXPECT_EQ(picture.message(), "Unable to read " + path + ": " + c.reason + ".");
  }
}

// A pipe would keep the tracer waiting for a writer: only a regular file is
// read, and what is not one is refused before a byte is read.
TEST_F(BitmapReaderTest, APipeOrAFolderIsRefusedAtOnce) {
  const testing::NotRegularFiles notFiles(folder, ".bmp");
  testing::FakePictureFiles codecs;
  for (const auto& c : notFiles.Entries()) {
    codecs.files[c.path] = Raster(3, 3, kInk);
    Expected<TracedPicture> picture = LoadTracedPicture(c.path, codecs);
    ASSERT_FALSE(picture) << c.path;
    EXPECT_EQ(picture.message(), "Unable to read " + c.path + ": " + c.reason + ".");
  }
}

// The polygons "Add All" hands over for the picture.
std::vector<std::vector<PolyPoint>> Traced(TracedPicture picture) {
  testing::FakeTraceListener listener;
  EdgeTracer tracer(listener);
  const PictureBoxImage box(std::move(picture), kPaper);
  tracer.SetWholeArea(box.Width(), box.Height());
  tracer.ResetAttempts();
  tracer.StartTracing(box, kPaper, ColourSwitch::Transparent);
  std::vector<std::vector<PolyPoint>> shapes;
  tracer.AddAll([&] { shapes.push_back(tracer.TakePolyPoints()); });
  return shapes;
}

TEST_F(BitmapReaderTest, EachDepthTracesAsTheSamePictureInColours) {
  Raster colours(21, 17, kPaper);
  for (int y = 0; y < 17; ++y) {
    for (int x = 0; x < 21; ++x) {
      if (Inked(x, y)) colours.SetPixel(x, y, kInk);
    }
  }
  const auto expected = Traced(colours);
  ASSERT_EQ(expected.size(), 3u);  // the ring's outside and inside, the bar
  // The codecs hold nothing under the bitmap's name: each is read directly.
  testing::FakePictureFiles codecs;
  for (int bits : {1, 4, 8, 24, 32}) {
    Expected<TracedPicture> picture = LoadTracedPicture(Written(InkSpec(bits, false)), codecs);
    ASSERT_TRUE(picture) << bits;
    EXPECT_EQ(Traced(std::move(*picture)), expected) << bits;
  }
  // Any other picture comes from the codecs.
  folder.Write("picture.png", "\x89PNG\r\n");
  codecs.files[folder.Path("picture.png")] = colours;
  Expected<TracedPicture> other = LoadTracedPicture(folder.Path("picture.png"), codecs);
  ASSERT_TRUE(other) << other.message();
  EXPECT_EQ(Traced(std::move(*other)), expected);
  EXPECT_EQ(LoadTracedPicture(folder.Path("missing.png"), codecs).message(),
            "Unable to read " + folder.Path("missing.png") + ": No such file or directory.");
}

}  // namespace
}  // namespace morvane
