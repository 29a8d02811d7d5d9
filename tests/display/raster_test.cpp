/*
 * Exercises Raster's pixel storage and its painting calls under copying or inverting pens, solid
 * or dotted. Most cases paint white onto a black 6 x 5 raster and compare Picture's text with a
 * drawn expectation. Others check a rule pixel by pixel, compare a small raster with a shifted
 * large one, or invert twice and expect the original back. Right and bottom bounds are exclusive,
 * coordinates off the raster are clipped, and the last test feeds values near the int limits under
 * a time bound.
 */
#include "display/raster.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <vector>

namespace morvane {
namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
const Pen kWhitePen{kWhite, PenMode::Copy, PenStyle::Solid};
const Pen kDottedPen{kWhite, PenMode::Copy, PenStyle::Dotted};
// Black inverted reads as white, so this pen's pictures show '#' like the copy pen's, and its own
// colour appears in none of them.
const Pen kInvertPen{0x123456, PenMode::Invert, PenStyle::Solid};

// One text row per pixel row: '.' black, '#' white, '?' anything else.
std::string Picture(const Raster& raster) {
  std::string text;
  for (int y = 0; y < raster.Height(); ++y) {
    for (int x = 0; x < raster.Width(); ++x) {
      Colour colour = raster.Pixel(x, y);
      // Anything other than pure black or white prints '?', so a wrong colour cannot pass as
      // either.
      text += colour == kBlack ? '.' : colour == kWhite ? '#' : '?';
    }
    text += '\n';
  }
  return text;
}

// A raster whose every pixel differs from its neighbours.
Raster Patterned(int width, int height) {
  Raster raster(width, height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      raster.SetPixel(x, y, static_cast<Colour>(x * 7919 + y * 104729));
    }
  }
  return raster;
}

Region Rect(int left, int top, int right, int bottom) {
  return Region::Rectangle(left, top, right, bottom);
}

TEST(RasterTest, ConstructionResizeAndPixels) {
  Raster raster(3, 2, 0x0000FF);
  EXPECT_EQ(raster.Pixels(), std::vector<Colour>(6, 0x0000FF));
  raster.SetPixel(2, 1, 0x00FF00);
  raster.SetPixel(3, 0, kWhite);   // outside: ignored
  raster.SetPixel(-1, 0, kWhite);  // outside: ignored
  EXPECT_EQ(raster.Pixel(2, 1), 0x00FF00u);
  // Pixel (2,1) of a 3-wide raster sits at 1 * 3 + 2 = 5.
  EXPECT_EQ(raster.Pixels()[5], 0x00FF00u);  // row-major

  // Every pixel after the resize is the given black; none of the old blue or green is kept.
  raster.Resize(2, 4, kBlack);
  EXPECT_EQ(Picture(raster), "..\n..\n..\n..\n");
  raster.Resize(-5, 2, kBlack);
  EXPECT_EQ(raster.Width(), 0);
  EXPECT_TRUE(raster.Pixels().empty());
}

TEST(RasterTest, FillRegionPaintsTheRegionClippedAtTheEdges) {
  Raster raster(6, 5, kBlack);
  // A block cut by the left, top and bottom edges, with a hole, and a bar
  // running out of the right edge.
  Region region = Region::Combine(Rect(-3, -1, 4, 9), Rect(1, 1, 3, 3), CombineMode::Diff);
  // The bar reaches only column 5 of row 2, the last column of the 6-wide raster.
  region = Region::Combine(region, Rect(5, 2, 20, 3), CombineMode::Or);
  // The hole at columns 1-2, rows 1-2 stays black, and the block's rows above 0 and below 4 fall
  // outside and are dropped.
  raster.FillRegion(region, kWhite);
  EXPECT_EQ(Picture(raster),
            "####..\n"
            "#..#..\n"
            "#..#.#\n"
            "####..\n"
            "####..\n");
}

struct FrameCase {
  const char* name;
  Region region;
  std::string expected;  // in a 6 x 5 raster
};

TEST(RasterTest, FrameRegionPaintsPixelsWithASideNeighbourOutside) {
  // In the hole case the missing pixel (2,2) puts its four side neighbours on the frame, while
  // column 5 lies outside the block's columns 0 to 4.
  const FrameCase cases[] = {
      {"rectangle", Rect(1, 1, 5, 4),
       "......\n"
       ".####.\n"
       ".#..#.\n"
       ".####.\n"
       "......\n"},
      {"L-shape", Region::Combine(Rect(0, 0, 2, 5), Rect(0, 2, 6, 5), CombineMode::Or),
       "##....\n"
       "##....\n"
       "#.####\n"
       "#....#\n"
       "######\n"},
      {"hole", Region::Combine(Rect(0, 0, 5, 5), Rect(2, 2, 3, 3), CombineMode::Diff),
       "#####.\n"
       "#.#.#.\n"
       "##.##.\n"
       "#.#.#.\n"
       "#####.\n"},
      {"single pixel", Rect(2, 2, 3, 3),
       "......\n"
       "......\n"
       "..#...\n"
       "......\n"
       "......\n"},
      {"line one pixel wide", Rect(1, 3, 5, 4),
       "......\n"
       "......\n"
       "......\n"
       ".####.\n"
       "......\n"},
      // Pixels on the raster's edge whose neighbour beyond it is in the
      // region are not on the frame.
      {"beyond the edges", Rect(-4, -4, 3, 30),
       "..#...\n"
       "..#...\n"
       "..#...\n"
       "..#...\n"
       "..#...\n"},
  };
  for (const FrameCase& frameCase : cases) {
    Raster raster(6, 5, kBlack);
    raster.FrameRegion(frameCase.region, kWhite);
    EXPECT_EQ(Picture(raster), frameCase.expected) << frameCase.name;
  }
}

TEST(RasterTest, FrameRegionMatchesTheNeighbourRuleOnComposedRegions) {
  // The first two shapes run past the 22 x 16 raster, and the last is a polygon whose sides cross.
  const Region shapes[] = {
      Region::Combine(Rect(2, 1, 20, 14), Rect(6, 4, 9, 30), CombineMode::Xor),
      Region::Combine(Region::Combine(Rect(0, 0, 11, 11), Rect(10, 10, 24, 16), CombineMode::Or),
                      Rect(3, 3, 5, 5), CombineMode::Diff),
      Region::Polygon(std::vector<RegionPoint>{{1, 1}, {20, 3}, {4, 15}, {18, 14}}, 1),
  };
  for (const Region& shape : shapes) {
    Raster raster(22, 16, kBlack);
    raster.FrameRegion(shape, kWhite);
    for (int y = 0; y < raster.Height(); ++y) {
      for (int x = 0; x < raster.Width(); ++x) {
        // Neighbours are looked up in the region itself even off the raster, the same rule the
        // beyond-the-edges case shows.
        bool onFrame = shape.Contains(x, y) &&
                       !(shape.Contains(x - 1, y) && shape.Contains(x + 1, y) &&
                         shape.Contains(x, y - 1) && shape.Contains(x, y + 1));
        EXPECT_EQ(raster.Pixel(x, y), onFrame ? kWhite : kBlack) << x << "," << y;
      }
    }
  }
}

struct LineCase {
  const char* name;
  int x1, y1, x2, y2;
  std::string expected;  // in a 6 x 5 raster
};

TEST(RasterTest, LinesLeaveTheirEndPixelOut) {
  // Leftwards draws columns 4, 3 and 2, so the pixel left out is the second point's whichever way
  // the line runs. Shallow, from (0,0) to (5,2), draws (0,0), (1,0), (2,1), (3,1) and (4,2).
  const LineCase cases[] = {
      {"horizontal", 1, 1, 4, 1, "......\n.###..\n......\n......\n......\n"},
      {"leftwards", 4, 1, 1, 1, "......\n..###.\n......\n......\n......\n"},
      {"vertical", 2, 0, 2, 3, "..#...\n..#...\n..#...\n......\n......\n"},
      {"diagonal", 0, 0, 3, 3, "#.....\n.#....\n..#...\n......\n......\n"},
      {"shallow", 0, 0, 5, 2, "##....\n..##..\n....#.\n......\n......\n"},
      {"steep", 0, 0, 2, 5, "#.....\n#.....\n.#....\n.#....\n..#...\n"},
      {"zero length", 2, 2, 2, 2, "......\n......\n......\n......\n......\n"},
      {"through the raster", -3, -3, 10, 10, "#.....\n.#....\n..#...\n...#..\n....#.\n"},
  };
  for (const LineCase& line : cases) {
    Raster raster(6, 5, kBlack);
    raster.DrawLine(line.x1, line.y1, line.x2, line.y2, kWhitePen);
    EXPECT_EQ(Picture(raster), line.expected) << line.name;
  }
}

// A line clipped by a small raster draws exactly the pixels it draws inside
// a raster large enough to hold all of it, dots included.
TEST(RasterTest, ClippedLinesDrawThePixelsOfTheWholeLine) {
  // Endpoints range from -19 to 29, so shifted by 25 they all lie inside the 60 x 60 raster. The
  // small raster's pixels then match columns 25-34 and rows 25-32 of the large one.
  constexpr int kShift = 25;
  int lines = 0;
  // Steps of 7, 5, 6 and 11 scatter endpoints on every side of the 10 x 8 raster, inside it and
  // beyond.
  for (int x1 = -17; x1 <= 29; x1 += 7) {
    for (int y1 = -15; y1 <= 26; y1 += 5) {
      for (int x2 = -19; x2 <= 27; x2 += 6) {
        for (int y2 = -16; y2 <= 28; y2 += 11) {
          // The dotted pen checks that clipping keeps the dots in step with the line's own first
          // pixel.
          for (const Pen& pen : {kWhitePen, kDottedPen}) {
            Raster small(10, 8, kBlack);
            Raster large(60, 60, kBlack);
            small.DrawLine(x1, y1, x2, y2, pen);
            large.DrawLine(x1 + kShift, y1 + kShift, x2 + kShift, y2 + kShift, pen);
            for (int y = 0; y < small.Height(); ++y) {
              for (int x = 0; x < small.Width(); ++x) {
                ASSERT_EQ(small.Pixel(x, y), large.Pixel(x + kShift, y + kShift))
                    << "line " << x1 << "," << y1 << " to " << x2 << "," << y2 << " at " << x
                    << "," << y;
              }
            }
            ++lines;
          }
        }
      }
    }
  }
  EXPECT_GT(lines, 0);
}

struct BoxCase {
  const char* name;
  int left, top, right, bottom;
  std::string expected;  // in a 6 x 5 raster
};

// Under an inverting pen a pixel drawn twice would vanish again.
TEST(RasterTest, BoxesDrawEveryPixelOnceInvertingCornersIncluded) {
  // The box 1,1,5,4 outlines columns 1-4 and rows 1-3. Reversed corners give the same box, zero
  // width gives nothing, and two by two is all corners, each drawn once.
  const BoxCase cases[] = {
      {"box", 1, 1, 5, 4, "......\n.####.\n.#..#.\n.####.\n......\n"},
      {"corners reversed", 5, 4, 1, 1, "......\n.####.\n.#..#.\n.####.\n......\n"},
      {"one pixel wide", 2, 0, 3, 4, "..#...\n..#...\n..#...\n..#...\n......\n"},
      {"one pixel high", 0, 2, 5, 3, "......\n......\n#####.\n......\n......\n"},
      {"one pixel", 2, 2, 3, 3, "......\n......\n..#...\n......\n......\n"},
      {"two by two", 3, 1, 5, 3, "......\n...##.\n...##.\n......\n......\n"},
      {"empty", 2, 1, 2, 4, "......\n......\n......\n......\n......\n"},
      {"cut by the edges", -1, 2, 9, 9, "......\n......\n######\n......\n......\n"},
  };
  for (const BoxCase& box : cases) {
    Raster raster(6, 5, kBlack);
    raster.DrawBox(box.left, box.top, box.right, box.bottom, kInvertPen);
    EXPECT_EQ(Picture(raster), box.expected) << box.name;
  }
}

TEST(RasterTest, MarkerIsACircleOfRadiusTwo) {
  Raster raster(7, 7, kBlack);
  // The ring's 12 pixels are three per side around centre (3,3), leaving the diagonal corners such
  // as (1,1) black.
  raster.DrawMarker(3, 3, kInvertPen);
  EXPECT_EQ(Picture(raster),
            ".......\n"
            "..###..\n"
            ".#...#.\n"
            ".#...#.\n"
            ".#...#.\n"
            "..###..\n"
            ".......\n");
  Raster corner(3, 3, kBlack);
  // At (0,0) only the quarter of the ring on the raster shows: (2,0), (2,1), (0,2) and (1,2).
  corner.DrawMarker(0, 0, kWhitePen);
  EXPECT_EQ(Picture(corner), "..#\n..#\n##.\n");
}

TEST(RasterTest, DottedFiguresDrawEveryOtherPixelFromTheFirst) {
  Raster line(7, 1, kBlack);
  line.DrawLine(0, 0, 7, 0, kDottedPen);
  EXPECT_EQ(Picture(line), "#.#.#.#\n");

  // Around the box clockwise from its top-left corner.
  Raster box(6, 4, kBlack);
  // The count runs on round the corners. The top side holds the first five pixels, so (4,2) on the
  // right side is the seventh and is drawn, and the bottom runs leftwards to (3,3) and (1,3).
  box.DrawBox(0, 0, 5, 4, kDottedPen);
  EXPECT_EQ(Picture(box),
            "#.#.#.\n"
            "......\n"
            "#...#.\n"
            ".#.#..\n");

  Raster marker(5, 5, kBlack);
  marker.DrawMarker(2, 2, kDottedPen);
  EXPECT_EQ(Picture(marker),
            "..#..\n"
            "#...#\n"
            ".....\n"
            "#...#\n"
            "..#..\n");
}

TEST(RasterTest, DottedOvalDrawsHalfOfTheSolidOvalsPixels) {
  Raster solid(40, 30, kBlack);
  Raster dotted(40, 30, kBlack);
  solid.DrawOval(3, 2, 37, 27, kWhitePen);
  dotted.DrawOval(3, 2, 37, 27, kDottedPen);
  size_t solidCount = 0;
  size_t dottedCount = 0;
  for (size_t index = 0; index < solid.Pixels().size(); ++index) {
    solidCount += solid.Pixels()[index] == kWhite;
    dottedCount += dotted.Pixels()[index] == kWhite;
    if (dotted.Pixels()[index] == kWhite) {
      EXPECT_EQ(solid.Pixels()[index], kWhite) << index;
    }
  }
  EXPECT_GT(solidCount, 0u);
  // The first pixel is always drawn, so an odd count rounds up.
  EXPECT_EQ(dottedCount, (solidCount + 1) / 2);
}

TEST(RasterTest, InvertingEveryFigureTwiceRestoresTheImage) {
  const Raster original = Patterned(30, 20);
  const Region region =
      Region::Combine(Rect(-5, 3, 18, 40), Rect(4, -2, 12, 9), CombineMode::Xor);
  const Pen dottedInvert{0, PenMode::Invert, PenStyle::Dotted};
  for (const Pen& pen : {kInvertPen, dottedInvert}) {
    Raster raster = original;
    for (int pass = 0; pass < 2; ++pass) {
      // The region lies partly off the raster on the left, top and bottom.
      raster.InvertRegion(region);
      raster.DrawLine(-4, 25, 33, -6, pen);
      raster.DrawLine(3, 3, 8, 17, pen);
      raster.DrawBox(2, 18, 27, 1, pen);
      raster.DrawOval(-6, 4, 25, 31, pen);
      raster.DrawMarker(29, 10, pen);
      // After one pass the image must differ, or the final equality would prove nothing.
      if (pass == 0) {
        EXPECT_NE(raster.Pixels(), original.Pixels());
      }
    }
    EXPECT_EQ(raster.Pixels(), original.Pixels());
  }
}

TEST(RasterTest, PictureIsDrawnFromTheTopLeftAndCut) {
  Raster raster(4, 3, kBlack);
  // Only the overlap of the two sizes is copied; raster pixels outside the picture keep their
  // colour.
  raster.DrawPicture(Raster(6, 2, kWhite));  // wider, lower
  EXPECT_EQ(Picture(raster), "####\n####\n....\n");

  raster.Fill(kBlack);
  raster.DrawPicture(Raster(2, 5, kWhite));  // narrower, taller
  EXPECT_EQ(Picture(raster), "##..\n##..\n##..\n");

  raster.DrawPicture(Raster());  // nothing
  EXPECT_EQ(Picture(raster), "##..\n##..\n##..\n");
}

TEST(RasterTest, HugeCoordinatesReturnAtOnce) {
  const auto start = std::chrono::steady_clock::now();
  Raster raster(6, 10, kBlack);
  raster.DrawLine(-2'000'000'000, 0, 2'000'000'000, 5, kInvertPen);
  // The same inverting line drawn twice cancels, so none of its pixels may remain.
  raster.DrawLine(-2'000'000'000, 0, 2'000'000'000, 5, kInvertPen);
  raster.DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX, kInvertPen);
  raster.DrawLine(INT_MIN, 3, INT_MAX, 3, kDottedPen);
  raster.DrawLine(INT_MAX, INT_MIN, INT_MIN, INT_MIN + 7, kWhitePen);
  raster.DrawBox(INT_MIN, INT_MIN, INT_MAX, INT_MAX, kWhitePen);
  raster.DrawOval(INT_MIN, INT_MIN, INT_MAX, INT_MAX, kWhitePen);
  raster.DrawOval(INT_MAX - 3, INT_MIN, INT_MAX, INT_MIN + 5, kWhitePen);
  raster.DrawMarker(INT_MAX, INT_MIN, kWhitePen);
  // Every raster pixel lies inside with all four neighbours inside too, so this frame paints
  // nothing here; it is in the list for the time bound.
  raster.FrameRegion(Rect(-1'000'000'000, -5, 1'000'000'000, 2'000'000'000), kWhite);
  EXPECT_EQ(Picture(raster),
            "#.....\n"
            ".#....\n"
            "..#...\n"
            "#.###.\n"
            "....#.\n"
            ".....#\n"
            "......\n"
            "......\n"
            "......\n"
            "......\n");

  // A flat oval far wider than the raster shows its top and bottom rows.
  raster.Fill(kBlack);
  raster.DrawOval(-2'000'000'000, 0, 2'000'000'000, 10, kWhitePen);
  EXPECT_EQ(Picture(raster),
            "######\n......\n......\n......\n......\n......\n......\n......\n######\n......\n");
  raster.Fill(kBlack);
  // Rows 0 and 2 are the box's top and bottom, the bottom bound being exclusive. Its sides lie off
  // the raster, so row 1 stays black.
  raster.DrawBox(INT_MIN, 0, INT_MAX, 3, kWhitePen);
  EXPECT_EQ(Picture(raster).substr(0, 21), "######\n......\n######\n");
  // Timed from before the first call, so all of the calls together must finish within five
  // seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace morvane
