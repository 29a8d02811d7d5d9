/*
 * Checks the Visual Basic form writer's pieces on small documents. WriteForm builds a whole form
 * by calling WriteFormHeader, WriteFormDeclarations, WriteVisualBasicRegionFunction and
 * WriteFormEvents in that order on one TextWriter. RegionFunctionLines writes the region function
 * alone, and AfterMarker cuts its lines at the region definition marker so tests can index what
 * follows it. Tests cover the golden form, what changes for Visual Basic 4, the scaling
 * expressions, how the first and later objects combine, and the per-polygon point functions. They
 * also cover values at the edges of their ranges and header sizes beyond 16 bits.
 */
#include "shapefiles/vb_form_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shapefiles/shape_file_writer.h"
#include "support/drawing_objects.h"
#include "writer_test_shapes.h"

namespace morvane {
namespace {

using testing::FourObjectsDocument;
using testing::GoldenSettings;
using testing::LinesOf;
using testing::MakeBox;
using testing::MakePolygon;
using testing::MakeRectangle;

std::string WriteForm(const ShapeDocument& document, FileKind fileKind, const WriterSettings& settings) {
  std::string text;
  // Every section writes into the same string through this one writer, header first.
  TextWriter writer(text);
  EXPECT_TRUE(WriteFormHeader(writer, document, fileKind, settings).ok());
  WriteFormDeclarations(writer);
  WriteVisualBasicRegionFunction(writer, document.DrawingObjects, settings, {});
  WriteFormEvents(writer);
  return text;
}

std::vector<std::string> RegionFunctionLines(const DrawingObjectList& objects,
                                             const WriterSettings& settings = {}) {
  std::string text;
  TextWriter writer(text);
  // No progress callback is passed, so only the text is produced.
  WriteVisualBasicRegionFunction(writer, objects, settings, {});
  return LinesOf(text);
}

// The lines after the region definition block's marker up to the end.
std::vector<std::string> AfterMarker(const std::vector<std::string>& lines) {
  auto marker = std::find(lines.begin(), lines.end(), "'!Shaped Form Region Definition");
  // Returns an empty list when no marker line exists, so the callers' size asserts fail before any
  // index is used.
  return marker == lines.end() ? std::vector<std::string>{}
                               : std::vector<std::string>(marker + 1, lines.end());
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(VisualBasicFormWriterTest, WholeFormMatchesTheGoldenForm) {
  testing::ExpectSameText(
      WriteForm(FourObjectsDocument(), FileKind::VisualBasic5, GoldenSettings()),
      testing::ReadGolden("four_objects.frm"));
}

// Only the version line and the window lines at indexes 4 to 7 may differ. Every other line must
// match the Visual Basic 5 form.
TEST(VisualBasicFormWriterTest, VisualBasic4DiffersOnlyInVersionAndWindowSize) {
  const ShapeDocument document = FourObjectsDocument();
  std::vector<std::string> form5 =
      LinesOf(WriteForm(document, FileKind::VisualBasic5, GoldenSettings()));
  std::vector<std::string> form4 =
      LinesOf(WriteForm(document, FileKind::VisualBasic4, GoldenSettings()));
  ASSERT_EQ(form4.size(), form5.size());
  // Extent 200 x 131 with the frames (4) and the caption (19) around it.
  const std::vector<std::pair<size_t, std::string>> changed = {{0, "Version 4.00"},
                                                               {4, "   Height = 1896"},
                                                               {5, "   Width = 3120"},
                                                               {6, "   Left = 12900"},
                                                               {7, "   Top = 5694"}};
  for (size_t index = 0; index < form4.size(); ++index) {
    auto change = std::find_if(changed.begin(), changed.end(),
                               [&](const auto& entry) { return entry.first == index; });
    EXPECT_EQ(form4[index], change == changed.end() ? form5[index] : change->second)
        << "line " << index + 1;
  }
}

TEST(VisualBasicFormWriterTest, RectangleScalesToTheRunningScreen) {
  std::vector<std::string> lines =
      AfterMarker(RegionFunctionLines({MakeRectangle(10, 20, 110, 70)}));
  ASSERT_GE(lines.size(), 2u);
  // Each pixel value is multiplied by its scale and 15 and divided by the running screen's twips
  // per pixel. With a scale of 1 on a screen of 15 twips per pixel, 10 stays 10 before the offset
  // is added.
  EXPECT_EQ(lines[1],
            "    ObjectRegion = CreateRectRgn(10 * ScaleX *15 / Screen.TwipsPerPixelX + OffsetX, "
            "20 * ScaleY *15 / Screen.TwipsPerPixelY + OffsetY, 110 * ScaleX *15 / "
            "Screen.TwipsPerPixelX + OffsetX, 70 * ScaleY *15 / Screen.TwipsPerPixelY + OffsetY)");
}

TEST(VisualBasicFormWriterTest, FirstObjectIsCopiedWhateverItsMethod) {
  std::vector<std::string> lines =
      AfterMarker(RegionFunctionLines({MakeRectangle(0, 0, 50, 50, CombineMethod::Not),
                                       MakeRectangle(10, 10, 20, 20, CombineMethod::Not)}));
  ASSERT_GE(lines.size(), 9u);
  EXPECT_EQ(lines[0], "'!0,0,0,50,50,0,0,3");
  // The first object is copied into ResultRegion with RGN_COPY even though its method is Not, so
  // no combine is done with the still-empty result.
  EXPECT_EQ(lines[2], "    nRet = CombineRgn(ResultRegion, ObjectRegion, ObjectRegion, RGN_COPY)");
  EXPECT_EQ(lines[3], "    DeleteObject ObjectRegion");
  // Each later object first copies the result into HolderRegion, then combines HolderRegion with
  // the object back into ResultRegion using the mode the writer gives its method.
  EXPECT_EQ(lines[6], "    nRet = CombineRgn(HolderRegion, ResultRegion, ResultRegion, RGN_COPY)");
  EXPECT_EQ(lines[7], "    nRet = CombineRgn(ResultRegion, HolderRegion, ObjectRegion, 4)");
}

TEST(VisualBasicFormWriterTest, EachPolygonGetsItsOwnPointFunctionsAfterTheFunction) {
  std::vector<std::string> lines = RegionFunctionLines(
      {MakePolygon({{1, 2}, {3, 4}}), MakeRectangle(0, 0, 5, 5), MakePolygon({{7, 8}})});
  // Polygons are numbered 0 and 1 in their own order, skipping the rectangle between them, so the
  // second polygon reads GP1X.
  EXPECT_TRUE(Contains(lines,
                       "        PolyPoints(Counter).X = GP1X(Counter) * ScaleX * 15 / "
                       "Screen.TwipsPerPixelX + OffsetX"));
  // The single point of the second polygon.
  EXPECT_TRUE(Contains(lines, "    ReDim PolyPoints(0 To 0)"));
  // find stops at the first "End Function", which belongs to the region function because the point
  // functions come after it.
  auto end = std::find(lines.begin(), lines.end(), "End Function");
  ASSERT_NE(end, lines.end());
  const std::vector<std::string> trailing(end + 1, lines.end());
  // Each polygon gets an X and a Y function, each a Select Case over the point's index that
  // returns that coordinate.
  const std::vector<std::string> expected = {"Private Function GP0X(Number As Integer) As Integer",
                                             "    Select Case Number",
                                             "    Case 0",
                                             "        GP0X = 1",
                                             "    Case 1",
                                             "        GP0X = 3",
                                             "    End Select",
                                             "End Function",
                                             "Private Function GP0Y(Number As Integer) As Integer",
                                             "    Select Case Number",
                                             "    Case 0",
                                             "        GP0Y = 2",
                                             "    Case 1",
                                             "        GP0Y = 4",
                                             "    End Select",
                                             "End Function",
                                             "Private Function GP1X(Number As Integer) As Integer",
                                             "    Select Case Number",
                                             "    Case 0",
                                             "        GP1X = 7",
                                             "    End Select",
                                             "End Function",
                                             "Private Function GP1Y(Number As Integer) As Integer",
                                             "    Select Case Number",
                                             "    Case 0",
                                             "        GP1Y = 8",
                                             "    End Select",
                                             "End Function",
                                             ""};
  EXPECT_EQ(trailing, expected);
}

TEST(VisualBasicFormWriterTest, WithoutPolygonsOnlyAnEmptyLineFollowsTheFunction) {
  std::vector<std::string> lines = RegionFunctionLines({MakeRectangle(0, 0, 5, 5)});
  ASSERT_GE(lines.size(), 3u);
  // The PolyPoints declaration is written even when no polygon needs it.
  EXPECT_EQ(lines[2], "    Dim PolyPoints() As POINTAPI");
  EXPECT_EQ(lines[lines.size() - 2], "End Function");
  EXPECT_EQ(lines.back(), "");
}

TEST(VisualBasicFormWriterTest, ObjectStatementsAtTheEdgesOfTheirRanges) {
  struct Case {
    DrawingObjectRef object;
    std::vector<std::string> statements;  // the lines after the object's definition
  };
  // 20000 and 16384 double to 40000 and 32768, both past the 32767 an int16 holds.
  const Case cases[] = {
      // Twice a large radius is computed in 32 bits.
      {MakeBox(ObjectType::RoundedRectangle, -1, -2, 3, 4, CombineMethod::Or, 20000, 16384),
       {"    ObjectRegion = CreateRoundRectRgn(-1 * ScaleX *15 / Screen.TwipsPerPixelX + "
        "OffsetX, -2 * ScaleY *15 / Screen.TwipsPerPixelY + OffsetY, 3 * ScaleX *15 / "
        "Screen.TwipsPerPixelX + OffsetX, 4 * ScaleY *15 / Screen.TwipsPerPixelY + OffsetY, "
        "40000 * ScaleX *15 / Screen.TwipsPerPixelX, 32768 * ScaleY *15 / "
        "Screen.TwipsPerPixelY)"}},
      // A polygon without points is written as it stands.
      {MakePolygon({}, CombineMethod::Or, FillMode::Winding),
       {"    ReDim PolyPoints(0 To -1)", "    For Counter = 0 To -1",
        "        PolyPoints(Counter).X = GP0X(Counter) * ScaleX * 15 / Screen.TwipsPerPixelX + "
        "OffsetX",
        "        PolyPoints(Counter).Y = GP0Y(Counter) * ScaleY *15 / Screen.TwipsPerPixelY + "
        "OffsetY",
        "    Next Counter", "    ObjectRegion = CreatePolygonRgn(PolyPoints(0), 0, 2)"}},
  };
  for (const Case& testCase : cases) {
    std::vector<std::string> lines = AfterMarker(RegionFunctionLines({testCase.object}));
    // A polygon's definition takes two lines after the marker and other objects one, so the
    // statements start after them.
    const size_t definitionLines = testCase.object->IsPolygon() ? 2 : 1;
    ASSERT_GE(lines.size(), definitionLines + testCase.statements.size());
    std::vector<std::string> statements(
        lines.begin() + definitionLines,
        lines.begin() + definitionLines + testCase.statements.size());
    EXPECT_EQ(statements, testCase.statements);
  }
}

TEST(VisualBasicFormWriterTest, HeaderSizeBeyond16BitsWritesNothing) {
  struct Case {
    FileKind fileKind;
    int16_t extentX;
    int16_t extentY;
    std::string message;
  };
  // The pixel sizes turn into twips at 15 per pixel: 2667 gives 40005 and 2200 gives 33000. For
  // VisualBasic4, 2160 gives 32400, which grows by 405 to 32805 once the frame and caption are
  // added.
  const Case cases[] = {
      {FileKind::VisualBasic5, 100, 2667,
       "The shape does not fit a Visual Basic form: its height of 40005 twips is beyond the "
       "form header's limit of 32767."},
      {FileKind::VisualBasic5, 2200, 100,
       "The shape does not fit a Visual Basic form: its width of 33000 twips is beyond the "
       "form header's limit of 32767."},
      // Fits as a client area, not once the frame and caption are added.
      {FileKind::VisualBasic4, 100, 2160,
       "The shape does not fit a Visual Basic form: its height of 32805 twips is beyond the "
       "form header's limit of 32767."},
  };
  for (const Case& testCase : cases) {
    ShapeDocument document;
    document.ShapeExtentX = testCase.extentX;
    document.ShapeExtentY = testCase.extentY;
    std::string text;
    TextWriter writer(text);
    Status status = WriteFormHeader(writer, document, testCase.fileKind, WriterSettings{});
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.message(), testCase.message);
    // A refused header leaves the text empty, so a caller can stop without any partial file.
    EXPECT_EQ(text, "");
  }

  ShapeDocument largest;
  // 2184 × 15 is 32760, under 32767, while 2185 would give 32775, past the limit.
  largest.ShapeExtentX = 2184;  // 32760 twips
  largest.ShapeExtentY = 2184;
  std::string text;
  TextWriter writer(text);
  EXPECT_TRUE(WriteFormHeader(writer, largest, FileKind::VisualBasic5, WriterSettings{}).ok());
  EXPECT_NE(text.find("   ClientHeight = 32760\r\n   ClientWidth = 32760\r\n"), std::string::npos);
}

}  // namespace
}  // namespace morvane
