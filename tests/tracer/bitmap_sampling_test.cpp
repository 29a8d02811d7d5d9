#include <gtest/gtest.h>

#include "fake_tracer_host.h"
#include "support/fake_event_pump.h"
#include "tracer/edge_tracer.h"
#include "tracer/picture_box_image.h"
#include "tracer/tracer_texts.h"

namespace morvane {
namespace {

using testing::FakeTracerHost;
using testing::kInk;
using testing::kPaper;
using testing::PictureOf;
using testing::SolidRows;

struct SamplingTest : ::testing::Test {
  FakeTracerHost host;
  testing::FakeEventPump events;
  EdgeTracer tracer{host, host, events};
};

TEST_F(SamplingTest, TheWholeAreaAndADraggedAreaWithinThePictureBox) {
  tracer.SetWholeArea(100, 50);
  EXPECT_EQ(tracer.Area(), (TraceArea{0, 0, 99, 49}));
  tracer.SetAreaFromPreview(20, 10, 20, 20);
  EXPECT_EQ(tracer.Area(), (TraceArea{20, 10, 39, 29}));
  tracer.SetAreaFromPreview(20, 10, 0, 0);  // a click without a drag
  EXPECT_EQ(tracer.Area().Width(), 0);
  tracer.SetAreaFromPreview(-30, 40, 500, 500);
  EXPECT_EQ(tracer.Area(), (TraceArea{0, 40, 99, 49}));
}

TEST_F(SamplingTest, TheSwitchDecidesWhetherTheChosenColourIsSolid) {
  tracer.Method = TraceMethod::RectFill;
  const Raster picture = PictureOf({"#..", "...", "..#"});
  const PictureBoxImage pictureBox(picture, kPaper);
  tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
  tracer.ReadBitmapIntoGrid(pictureBox, kPaper, ColourSwitch::Transparent);
  EXPECT_EQ(SolidRows(tracer.Grid()),
            (std::vector<std::string>{"#....", ".....", "..#..", ".....", "....."}));
  tracer.ReadBitmapIntoGrid(pictureBox, kPaper, ColourSwitch::Solid);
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
  EXPECT_EQ(host.statusTexts.front(), "Reading Bitmap...  (0% done)");
  EXPECT_EQ(host.statusTexts.back(), "Reading Bitmap...  (100% done)");
  // The numbers: the column just read and the area's right edge.
  EXPECT_EQ(host.readingProgress.front(), (ReadingProgress{0, 99}));
  EXPECT_EQ(host.readingProgress.back(), (ReadingProgress{99, 99}));

  host.statusTexts.clear();
  tracer.SetAreaFromPreview(50, 0, 50, 3);
  tracer.ReadBitmapIntoGrid(pictureBox, kPaper, ColourSwitch::Transparent);
  EXPECT_EQ(host.statusTexts.front(), "Reading Bitmap...  (50% done)");

  host.statusTexts.clear();
  host.readingProgress.clear();
  tracer.SetAreaFromPreview(0, 0, 1, 3);
  tracer.ReadBitmapIntoGrid(pictureBox, kPaper, ColourSwitch::Transparent);
  EXPECT_EQ(host.statusTexts, std::vector<std::string>{"Reading Bitmap...  (100% done)"});
  EXPECT_EQ(host.readingProgress, std::vector<ReadingProgress>{(ReadingProgress{0, 0})});
}

TEST_F(SamplingTest, ProgressIsGivenOncePerPercent) {
  tracer.Method = TraceMethod::RectFill;
  const PictureBoxImage pictureBox(Raster(298, 3, kPaper), kPaper);
  tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
  tracer.ReadBitmapIntoGrid(pictureBox, kPaper, ColourSwitch::Transparent);
  ASSERT_EQ(host.readingProgress.size(), 101u);
  for (size_t index = 0; index < host.readingProgress.size(); ++index) {
    EXPECT_EQ(host.readingProgress[index].Percent(), static_cast<int>(index));
  }
}

TEST_F(SamplingTest, EachReadStartsFromFreshMarksAndResolvesUnlessFillingRectangles) {
  const PictureBoxImage pictureBox(PictureOf({"....", ".#..", "....", "...."}), kPaper);
  tracer.SetWholeArea(pictureBox.Width(), pictureBox.Height());
  tracer.Method = TraceMethod::New;
  const std::vector<std::string> grown = {"......", ".##...", "......", "......", "......", "......"};
  for (int read = 0; read < 2; ++read) {
    tracer.ReadBitmapIntoGrid(pictureBox, kPaper, ColourSwitch::Transparent);
    EXPECT_EQ(SolidRows(tracer.Grid()), grown) << read;
    EXPECT_EQ(host.statusTexts.back(), kResolvingEdgesText);
  }
  host.statusTexts.clear();
  tracer.Method = TraceMethod::RectFill;
  tracer.ReadBitmapIntoGrid(pictureBox, kPaper, ColourSwitch::Transparent);
  EXPECT_NE(host.statusTexts.back(), kResolvingEdgesText);
  EXPECT_EQ(SolidRows(tracer.Grid())[1], ".#....");
}

}  // namespace
}  // namespace morvane
