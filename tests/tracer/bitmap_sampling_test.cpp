/*
 * Tests how EdgeTracer samples a PictureBoxImage into its grid. It covers setting the area from
 * the whole picture or a drag clipped to it, how ColourSwitch decides which cells are solid, and
 * progress reported to the listener. It also checks that edges are resolved after reading except
 * under RectFill. Each test sets Method and the area before ReadBitmapIntoGrid. The grids
 * SolidRows shows are two cells wider and taller than the raster, with raster pixel (x, y) at cell
 * (x, y).
 */
#include <gtest/gtest.h>

#include "fake_trace_listener.h"
#include "tracer/edge_tracer.h"
#include "tracer/picture_box_image.h"
#include "tracer_window/tracer_texts.h"

namespace morvane {
namespace {

using testing::FakeTraceListener;
using testing::kInk;
using testing::kPaper;
using testing::PictureOf;
using testing::SolidRows;

// The tracer reports status texts and reading progress to the listener, which the tests inspect.
struct SamplingTest : ::testing::Test {
  FakeTraceListener listener;
  EdgeTracer tracer{listener};
};

TEST_F(SamplingTest, TheWholeAreaAndADraggedAreaWithinThePictureBox) {
  tracer.SetWholeArea(100, 50);
  // SetWholeArea(100, 50) gives inclusive bounds: columns 0 to 99 and rows 0 to 49.
  EXPECT_EQ(tracer.Area(), (TraceArea{0, 0, 99, 49}));
  // A 20 by 20 drag from (20, 10) covers columns 20 to 39 and rows 10 to 29.
  tracer.SetAreaFromPreview(20, 10, 20, 20);
  EXPECT_EQ(tracer.Area(), (TraceArea{20, 10, 39, 29}));
  tracer.SetAreaFromPreview(20, 10, 0, 0);  // a click without a drag
  EXPECT_EQ(tracer.Area().Width(), 0);
  // The area is clipped to the whole area: left -30 becomes 0, and right and bottom past the
  // picture become 99 and 49.
  tracer.SetAreaFromPreview(-30, 40, 500, 500);
  EXPECT_EQ(tracer.Area(), (TraceArea{0, 40, 99, 49}));
}

TEST_F(SamplingTest, TheSwitchDecidesWhetherTheChosenColourIsSolid) {
  tracer.Method = TraceMethod::RectFill;
  const Raster picture = PictureOf({"#..", "...", "..#"});
  const PictureBoxImage pictureBox(picture, kPaper);
  tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
  tracer.ReadBitmapIntoGrid(pictureBox, kPaper, ColourSwitch::Transparent);
  // Under Transparent the chosen colour kPaper is empty, so only the ink at (0, 0) and (2, 2) is
  // solid; the two extra columns and rows stay empty.
  EXPECT_EQ(SolidRows(tracer.Grid()),
            (std::vector<std::string>{"#....", ".....", "..#..", ".....", "....."}));
  tracer.ReadBitmapIntoGrid(pictureBox, kPaper, ColourSwitch::Solid);
  // Under Solid the chosen colour is the solid one, so the picture inverts and the extra cells
  // turn solid too.
  EXPECT_EQ(SolidRows(tracer.Grid()),
            (std::vector<std::string>{".####", "#####", "##.##", "#####", "#####"}));
}

TEST_F(SamplingTest, APictureAllInTheChosenColour) {
  tracer.Method = TraceMethod::RectFill;
  const Raster picture(4, 3, kInk);
  // Before reading, the background takes the chosen colour while it is the
  // transparent one, and pixel (0, 0)'s colour while it is the solid one.
  const PictureBoxImage pictureBox(picture, kInk);
  tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
  tracer.ReadBitmapIntoGrid(pictureBox, kInk, ColourSwitch::Transparent);
  EXPECT_EQ(SolidRows(tracer.Grid()), std::vector<std::string>(5, "......"));
  tracer.ReadBitmapIntoGrid(pictureBox, kInk, ColourSwitch::Solid);
  EXPECT_EQ(SolidRows(tracer.Grid()), std::vector<std::string>(5, "######"));
}

TEST_F(SamplingTest, ProgressCountsColumnsFromColumnZero) {
  tracer.Method = TraceMethod::RectFill;
  const PictureBoxImage pictureBox(Raster(98, 3, kPaper), kPaper);
  tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
  tracer.ReadBitmapIntoGrid(pictureBox, kPaper, ColourSwitch::Transparent);
  // The 98-wide raster gives a 100-wide box, so the area runs from column 0 to 99. Progress
  // therefore goes from 0% at column 0 to 100% at column 99.
  EXPECT_EQ(listener.statusTexts.front(), "Reading Bitmap...  (0% done)");
  EXPECT_EQ(listener.statusTexts.back(), "Reading Bitmap...  (100% done)");
  // The numbers: the column just read and the area's right edge.
  EXPECT_EQ(listener.readingProgress.front(), (ReadingProgress{0, 99}));
  EXPECT_EQ(listener.readingProgress.back(), (ReadingProgress{99, 99}));

  listener.statusTexts.clear();
  // The area now covers columns 50 to 99, so the first report is column 50 of right edge 99, shown
  // as 50%.
  tracer.SetAreaFromPreview(50, 0, 50, 3);
  tracer.ReadBitmapIntoGrid(pictureBox, kPaper, ColourSwitch::Transparent);
  EXPECT_EQ(listener.statusTexts.front(), "Reading Bitmap...  (50% done)");

  listener.statusTexts.clear();
  listener.readingProgress.clear();
  // A one-column area has a right edge of 0. Column 0 is already the end, so it reports once, as
  // 100%.
  tracer.SetAreaFromPreview(0, 0, 1, 3);
  tracer.ReadBitmapIntoGrid(pictureBox, kPaper, ColourSwitch::Transparent);
  EXPECT_EQ(listener.statusTexts, std::vector<std::string>{"Reading Bitmap...  (100% done)"});
  EXPECT_EQ(listener.readingProgress, std::vector<ReadingProgress>{(ReadingProgress{0, 0})});
}

TEST_F(SamplingTest, ProgressIsGivenOncePerPercent) {
  tracer.Method = TraceMethod::RectFill;
  // 298 plus 2 gives 300 columns, about three per percent. Yet each percent from 0 to 100 is
  // reported once, 101 reports in all.
  const PictureBoxImage pictureBox(Raster(298, 3, kPaper), kPaper);
  tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
  tracer.ReadBitmapIntoGrid(pictureBox, kPaper, ColourSwitch::Transparent);
  ASSERT_EQ(listener.readingProgress.size(), 101u);
  for (size_t index = 0; index < listener.readingProgress.size(); ++index) {
    EXPECT_EQ(listener.readingProgress[index].Percent(), static_cast<int>(index));
  }
}

TEST_F(SamplingTest, EachReadStartsFromFreshMarksAndResolvesUnlessFillingRectangles) {
  // A lone ink pixel at (1, 1).
  const PictureBoxImage pictureBox(PictureOf({"....", ".#..", "....", "...."}), kPaper);
  tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
  tracer.Method = TraceMethod::New;
  // Under the New method the lone pixel grows one cell to its right during edge resolution.
  const std::vector<std::string> grown = {"......", ".##...", "......", "......", "......", "......"};
  // Reading twice gives the same grid, so cells grown by the first read do not carry over into the
  // second.
  for (int read = 0; read < 2; ++read) {
    tracer.ReadBitmapIntoGrid(pictureBox, kPaper, ColourSwitch::Transparent);
    EXPECT_EQ(SolidRows(tracer.Grid()), grown) << read;
    EXPECT_EQ(listener.statusTexts.back(), kResolvingEdgesText);
  }
  listener.statusTexts.clear();
  tracer.Method = TraceMethod::RectFill;
  // RectFill skips edge resolution: no resolving status appears, and the pixel stays a single
  // cell.
  tracer.ReadBitmapIntoGrid(pictureBox, kPaper, ColourSwitch::Transparent);
  EXPECT_NE(listener.statusTexts.back(), kResolvingEdgesText);
  EXPECT_EQ(SolidRows(tracer.Grid())[1], ".#....");
}

}  // namespace
}  // namespace morvane
