/*
 * Checks WriteCppFiles, which turns a shape document into a C++ source and header. The four-object
 * document must match the golden files exactly. A document with no polygon gets a header of only
 * the include, a blank line and the CreateFormRegion declaration.
 */
#include "shapefiles/cpp_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/drawing_objects.h"
#include "writer_test_shapes.h"

namespace morvane {
namespace {

using testing::LinesOf;
using testing::MakeRectangle;

TEST(CppWriterTest, SourceAndHeaderMatchTheGoldenFiles) {
  CppFiles files = WriteCppFiles(testing::FourObjectsDocument(), "Four.h", {});
  testing::ExpectSameText(files.source, testing::ReadGolden("four_objects.cpp"));
  testing::ExpectSameText(files.header, testing::ReadGolden("four_objects.h"));
}

TEST(CppWriterTest, WithoutPolygonsTheHeaderHasNoTablesAndThePointArrayOneElement) {
  ShapeDocument document;
  document.DrawingObjects = {MakeRectangle(0, 0, 5, 5)};
  CppFiles files = WriteCppFiles(document, "Shape.h", {});
  std::vector<std::string> header = LinesOf(files.header);
  ASSERT_GE(header.size(), 3u);
  EXPECT_EQ(header[0], "#include \"StdAfx.h\"");
  EXPECT_EQ(header[1], "");
  EXPECT_EQ(header[2],
            "HRGN CreateFormRegion(float ScaleX, float ScaleY, int OffsetX, int OffsetY);");
  std::vector<std::string> source = LinesOf(files.source);
  // Searched as a whole line, spacing included, anywhere in the source.
  EXPECT_NE(std::find(source.begin(), source.end(), "   POINT PolyPoints[1];"), source.end());
}

}  // namespace
}  // namespace morvane
