/*
 * Checks that PictureBoxImage answers its picture, its two extra columns and rows, and painted
 * cells as one pixel grid. Pixel, ColourRow and a colour Matcher must all agree, and ClearPaint
 * must remove the paint. A second test draws edges and box outlines on a TracerPictureBox and
 * compares its whole image with a raster drawn the same way.
 */
#include "tracer/picture_box_image.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tracer_window/tracer_picture_box.h"

namespace morvane {
namespace {

constexpr Colour kPaper = 0xFFFFFF;
constexpr Colour kInk = 0x203040;
constexpr Colour kEdge = 0x0000FF;
constexpr Colour kBackground = 0x00FF00;

// A 1-bit picture of a diagonal band, 11 x 6, its rows in file order.
TracedPicture BandPicture() {
  TracedPicture picture = TracedPicture::Indexed(11, 6, 1, {kInk, kPaper}, RowOrder::BottomUp);
  for (int y = 0; y < 6; ++y) {
    // Rows are stored bottom-up, so picture row y is byte row 5 - y.
    uint8_t* row = picture.IndexBytes() + static_cast<size_t>(5 - y) * picture.RowBytes();
    for (int x = 0; x < 11; ++x) {
      // Bits run most significant first; a set bit picks palette entry 1, paper, so only cells y
      // to y + 2 stay ink: (0, 0) is ink, (3, 0) and (0, 1) paper.
      if (x < y || x > y + 2) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
  }
  return picture;
}

TEST(PictureBoxImageTest, TheExtraColumnsAndRowsAndThePaintAreAnsweredLikePixels) {
  PictureBoxImage box(BandPicture(), kBackground);
  // 11 x 6 becomes 13 x 8: two extra columns on the right and two rows at the bottom, answered in
  // the background colour.
  ASSERT_EQ(box.Width(), 13);
  ASSERT_EQ(box.Height(), 8);
  EXPECT_EQ(box.Pixel(0, 0), kInk);
  EXPECT_EQ(box.Pixel(3, 0), kPaper);
  EXPECT_EQ(box.Pixel(11, 0), kBackground);
  EXPECT_EQ(box.Pixel(0, 7), kBackground);
  box.Paint(3, 0, kEdge);
  box.Paint(12, 7, kEdge);
  box.Paint(13, 0, kEdge);  // outside: ignored
  EXPECT_EQ(box.Pixel(3, 0), kEdge);
  EXPECT_EQ(box.Pixel(12, 7), kEdge);
  EXPECT_EQ(box.Pixel(0, 1), kPaper);

  // Matching a row from any column, and any stretch of the row's colours,
  // agree with the pixels, with a few pixels painted and with many.
  auto rowsAgree = [&box] {
    std::vector<Colour> colours(static_cast<size_t>(box.Width()));
    for (int y = 0; y < box.Height(); ++y) {
      for (int from = 0; from <= box.Width(); ++from) {
        // Stretches shrink as from grows: for width 13, from 4 reads to 11, and from 13 reads an
        // empty stretch.
        const int to = std::max(from, box.Width() - from / 2);
        box.ColourRow(y, from, to, colours.data());
        for (int x = from; x < to; ++x) ASSERT_EQ(colours[x - from], box.Pixel(x, y)) << x << "," << y;
      }
    }
    for (Colour colour : {kInk, kPaper, kEdge, kBackground}) {
      const PictureBoxImage::Matcher matcher = box.MatcherFor(colour);
      for (int y = 0; y < box.Height(); ++y) {
        for (int from = 0; from <= box.Width(); ++from) {
          // Prefilled with 9, so any cell MatchRow leaves unwritten fails the 0-or-1 check.
          std::vector<uint8_t> matches(static_cast<size_t>(box.Width() - from), 9);
          matcher.MatchRow(y, from, box.Width(), matches.data());
          for (int x = from; x < box.Width(); ++x) {
            ASSERT_EQ(matches[x - from], box.Pixel(x, y) == colour ? 1 : 0) << colour << " " << x << "," << y;
          }
        }
      }
    }
  };
  rowsAgree();
  // Every other cell of row 4 is painted, many more than the two before, then every row is checked
  // again.
  for (int x = 0; x < box.Width(); x += 2) box.Paint(x, 4, kEdge);
  EXPECT_EQ(box.Pixel(3, 0), kEdge);
  EXPECT_EQ(box.Pixel(2, 4), kEdge);
  rowsAgree();
  box.ClearPaint();
  EXPECT_EQ(box.Pixel(3, 0), kPaper);
}

TEST(PictureBoxImageTest, EdgesAndBoxesPaintTheWindowSystemsPixels) {
  TracerPictureBox pictureBox;
  pictureBox.SetPicture(Raster(30, 20, kPaper));
  pictureBox.SetBackgroundColour(kBackground);
  Raster expected(32, 22, kBackground);
  expected.DrawPicture(Raster(30, 20, kPaper));
  const std::pair<GridPoint, GridPoint> lines[] = {
      {{2, 2}, {25, 7}}, {{25, 7}, {3, 18}}, {{3, 18}, {2, 2}}, {{10, 1}, {12, 19}},
      {{28, 3}, {17, 3}}, {{5, 5}, {5, 5}},  {{31, 0}, {0, 21}}, {{1, 20}, {30, 21}}};
  for (const auto& [from, to] : lines) {
    pictureBox.DrawEdge(from, to, kEdge);
    // The expected image draws each line and then sets its end cell, so an edge covers both end
    // points, including the zero-length one at (5, 5).
    expected.DrawLine(from.X, from.Y, to.X, to.Y, Pen{kEdge});
    expected.SetPixel(to.X, to.Y, kEdge);
  }
  pictureBox.DrawBoxOutline({4, 9}, {11, 14}, kInk);
  // The outline's corners are cells, so the expected box is drawn with right and bottom one
  // greater: (4, 9) to (11, 14) becomes 4, 9, 12, 15, and a one-cell outline a 1 x 1 box.
  expected.DrawBox(4, 9, 12, 15, Pen{kInk});
  pictureBox.DrawBoxOutline({20, 12}, {20, 12}, kInk);
  expected.DrawBox(20, 12, 21, 13, Pen{kInk});
  EXPECT_EQ(pictureBox.Image().ToRaster().Pixels(), expected.Pixels());

  // A new background shows under the edges, which stay.
  pictureBox.SetBackgroundColour(kPaper);
  EXPECT_EQ(pictureBox.PixelColour(31, 0), kEdge);
  EXPECT_EQ(pictureBox.PixelColour(31, 1), kPaper);
  pictureBox.ClearEdges();
  // With the edges gone and paper as both picture and background, every cell of the 32 x 22 image
  // is paper.
  EXPECT_EQ(pictureBox.Image().ToRaster().Pixels(), Raster(32, 22, kPaper).Pixels());
}

}  // namespace
}  // namespace morvane
