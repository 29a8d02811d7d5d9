/*
 * Checks the Delphi output for a shape document: the binary form resource, whose only varying
 * bytes are the width and height taken from the shape extent, and the Pascal unit. The unit is
 * compared whole with a golden file, then probed for its forward declarations and for the point
 * array it declares when no polygon exists. Each test builds a ShapeDocument, calls one writer,
 * and finds lines by their exact text.
 */
#include "shapefiles/delphi_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/drawing_objects.h"
#include "writer_test_shapes.h"

namespace morvane {
namespace {

using namespace std::string_literals;
using testing::LinesOf;
using testing::MakePolygon;
using testing::MakeRectangle;

TEST(DelphiWriterTest, FormFileIsTheFixedResourceWithTheShapeSize) {
  ShapeDocument document;
  document.ShapeExtentX = 300;
  document.ShapeExtentY = 200;
  // clang-format off
  const std::string expected =
      "\xFF\x0A\x00" "TSHAPEDFORM\x00" "\x30\x10" "\xC0\x00\x00\x00"
      "TPF0" "\x0B" "TShapedForm" "\x0A" "ShapedForm"
      "\x0B" "BorderIcons" "\x0B" "\x0C" "biSystemMenu" "\x0A" "biMinimize" "\x00"
      "\x0B" "BorderStyle" "\x07" "\x06" "bsNone"
      "\x05" "Width" "\x03" "\x2C\x01"
      "\x06" "Height" "\x03" "\xC8\x00"
      "\x07" "Caption" "\x06" "\x0A" "ShapedForm"
      "\x08" "OnCreate" "\x07" "\x0A" "FormCreate"
      "\x09" "OnDestroy" "\x07" "\x0A" "FormUnload"
      "\x0B" "OnMouseDown" "\x07" "\x09" "MouseDown"
      "\x00" "\x00"s;
  // clang-format on
  ASSERT_EQ(expected.size(), 213u);
  // The whole resource is compared first, so any byte out of place fails here before the offset
  // checks below narrow it down.
  const std::string bytes = WriteDelphiFormFile(document);
  EXPECT_EQ(bytes, expected);
  // The length is fixed: the 213 bytes asserted above, whatever the width and height are.
  ASSERT_EQ(bytes.size(), kDelphiFormFileSize);
  // Offsets 113 and 123 hold the Width and Height values low byte first: 300 is 0x012C, written as
  // 2C 01, and 200 is 0x00C8, written as C8 00.
  EXPECT_EQ(bytes.substr(113, 2), "\x2C\x01"s);
  EXPECT_EQ(bytes.substr(123, 2), "\xC8\x00"s);

  // Negative sizes keep their 16-bit two's complement.
  document.ShapeExtentX = -2;
  // As a 16-bit value, -2 is 0xFFFE, which is written low byte first as FE FF.
  EXPECT_EQ(WriteDelphiFormFile(document).substr(113, 2), "\xFE\xFF"s);
}

TEST(DelphiWriterTest, UnitMatchesTheGoldenUnit) {
  testing::ExpectSameText(WriteDelphiUnit(testing::FourObjectsDocument(), "Four", {}),
                          testing::ReadGolden("four_objects.pas"));
}

// Only polygons are numbered, so the rectangle between them is skipped and the three polygons
// become GP0, GP1 and GP2.
TEST(DelphiWriterTest, EveryPolygonIsDeclaredForwardInOrder) {
  ShapeDocument document;
  document.DrawingObjects = {MakePolygon({{1, 1}}), MakeRectangle(0, 0, 5, 5),
                             MakePolygon({{1, 1}}), MakePolygon({{1, 1}})};
  std::vector<std::string> lines = LinesOf(WriteDelphiUnit(document, "Shape", {}));
  auto forwards = std::find(lines.begin(), lines.end(), "{$R *.DFM}");
  // Eight lines past the marker keep the seven-line slice below in range.
  ASSERT_GE(lines.end() - forwards, 8);
  const std::vector<std::string> expected = {
      "function GP0X(Number: Integer): Integer; forward;",
      "function GP0Y(Number: Integer): Integer; forward;",
      "function GP1X(Number: Integer): Integer; forward;",
      "function GP1Y(Number: Integer): Integer; forward;",
      "function GP2X(Number: Integer): Integer; forward;",
      "function GP2Y(Number: Integer): Integer; forward;",
      "function CreateFormRegion(ScaleX, ScaleY: Single; OffsetX, OffsetY: Integer): HRGN;"};
  // Two forward declarations per polygon, X then Y, in object order, followed directly by the
  // region function.
  EXPECT_EQ(std::vector<std::string>(forwards + 1, forwards + 8), expected);
}

// With no polygon, no point function is declared, yet the point array is still declared with the
// single element 0 .. 0.
TEST(DelphiWriterTest, WithoutPolygonsThePointArrayKeepsOneElement) {
  ShapeDocument document;
  document.DrawingObjects = {MakeRectangle(0, 0, 5, 5)};
  std::vector<std::string> lines = LinesOf(WriteDelphiUnit(document, "Shape", {}));
  auto head = std::find(lines.begin(), lines.end(), "{$R *.DFM}");
  ASSERT_LT(head + 1, lines.end());
  EXPECT_EQ(head[1],
            "function CreateFormRegion(ScaleX, ScaleY: Single; OffsetX, OffsetY: Integer): HRGN;");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "    PolyPoints: array [0 .. 0] of Tpoint;"),
            lines.end());
  // The region function ends right after its result is assigned, and FormCreate follows after one
  // empty line, so no point function is written between them.
  auto end = std::find(lines.begin(), lines.end(), "    CreateFormRegion := hWindowRgn;");
  ASSERT_LT(end + 3, lines.end());
  EXPECT_EQ(end[1], "end;");
  EXPECT_EQ(end[2], "");
  EXPECT_EQ(end[3], "procedure TShapedForm.FormCreate(Sender: TObject);");
}

}  // namespace
}  // namespace morvane
