#include "tracer/bitmap_file_reader.h"

#include <gtest/gtest.h>

#include "support/bitmap_file_bytes.h"
#include "fake_tracer_host.h"
#include "support/fake_event_pump.h"
#include "support/fake_picture_files.h"
#include "support/temp_folder.h"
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

TEST_F(BitmapReaderTest, EveryPlainDepthReadsAsItsColours) {
  for (int bits : {1, 4, 8, 24, 32}) {
    for (bool topDown : {false, true}) {
      const BitmapFileSpec spec = InkSpec(bits, topDown);
      const std::optional<TracedPicture> picture = ReadPlainBitmapFile(Written(spec));
      ASSERT_TRUE(picture) << bits << (topDown ? " top-down" : "");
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
  const std::optional<TracedPicture> picture = ReadPlainBitmapFile(Written(spec));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Pixel(0, 0), kPaper);
  EXPECT_EQ(picture->Pixel(3, 15), kInk);
}

TEST_F(BitmapReaderTest, WhatItDoesNotTakeIsLeftToTheCodecs) {
  struct Case {
    const char* name;
    BitmapFileSpec spec;
  };
  BitmapFileSpec compressed = InkSpec(8, false);
  compressed.compression = 1;
  BitmapFileSpec cutShort = InkSpec(1, false);
  cutShort.cutShortBy = 1;
  BitmapFileSpec sixteenBits = InkSpec(24, false);
  sixteenBits.bitsPerPixel = 16;
  BitmapFileSpec alphaHeader = InkSpec(32, false);
  alphaHeader.headerBytes = 124;
  BitmapFileSpec tooManyColours = InkSpec(4, false);
  tooManyColours.coloursUsed = 17;
  BitmapFileSpec empty = InkSpec(8, false);
  empty.width = 0;
  empty.pixels.clear();
  const Case cases[] = {{"compressed", compressed},       {"cut short", cutShort},
                        {"16 bits", sixteenBits},         {"alpha header", alphaHeader},
                        {"too many colours", tooManyColours}, {"empty", empty}};
  for (const Case& c : cases) EXPECT_FALSE(ReadPlainBitmapFile(Written(c.spec))) << c.name;
  folder.Write("text.bmp", "not a picture");
  EXPECT_FALSE(ReadPlainBitmapFile(folder.Path("text.bmp")));
  EXPECT_FALSE(ReadPlainBitmapFile(folder.Path("missing.bmp")));
}

// The polygons "Add All" hands over for the picture.
std::vector<std::vector<PolyPoint>> Traced(TracedPicture picture) {
  testing::FakeTracerHost host;
  testing::FakeEventPump events;
  EdgeTracer tracer(host, host, events);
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
  codecs.files["picture.png"] = colours;
  Expected<TracedPicture> other = LoadTracedPicture("picture.png", codecs);
  ASSERT_TRUE(other);
  EXPECT_EQ(Traced(std::move(*other)), expected);
  EXPECT_EQ(LoadTracedPicture("missing.png", codecs).message(), "Unable to read missing.png.");
}

}  // namespace
}  // namespace morvane
