/*
 * Checks ShapeDocument's derived queries: ComputeShapeExtent, which writes the largest right,
 * bottom or polygon point into ShapeExtentX and ShapeExtentY, and the polygon count and largest
 * polygon point count. An empty document and a document lying wholly at negative coordinates both
 * give zero.
 */
#include "document/shape_document.h"

#include <gtest/gtest.h>

#include "support/drawing_objects.h"

namespace morvane {
namespace {

using testing::MakeBox;
using testing::MakePolygon;
using testing::MakeRectangle;

TEST(ShapeDocumentTest, QueriesOnAnEmptyDocumentGiveZero) {
  ShapeDocument document;
  // The extent fields start at 7 and 9 so the check shows that ComputeShapeExtent overwrites old
  // values with 0 rather than leaving them.
  document.ShapeExtentX = 7;
  document.ShapeExtentY = 9;
  document.ComputeShapeExtent();
  EXPECT_EQ(document.ShapeExtentX, 0);
  EXPECT_EQ(document.ShapeExtentY, 0);
  EXPECT_EQ(document.PolygonCount(), 0);
  EXPECT_EQ(document.LargestPolygonPointCount(), 0);
}

TEST(ShapeDocumentTest, ExtentIsTheLargestRightBottomOrPointNeverBelowZero) {
  ShapeDocument document;
  document.DrawingObjects = {MakeRectangle(-50, -40, -10, -5)};
  document.ComputeShapeExtent();
  EXPECT_EQ(document.ShapeExtentX, 0);
  EXPECT_EQ(document.ShapeExtentY, 0);

  // Left and Top never count, even when they are the larger edge.
  document.DrawingObjects = {MakeRectangle(300, 250, 10, 20),
                             MakeBox(ObjectType::Ellipse, 0, 0, 120, 80),
                             MakePolygon({{5, 5}, {140, 7}, {30, 90}})};
  // Traced: the rights 10 and 120 and the point x 140 give 140, and the bottoms 20 and 80 and the
  // point y 90 give 90. The rectangle's Left 300 and Top 250 play no part.
  document.ComputeShapeExtent();
  EXPECT_EQ(document.ShapeExtentX, 140);
  EXPECT_EQ(document.ShapeExtentY, 90);
}

TEST(ShapeDocumentTest, CountsPolygonsAndTheirLargestPointCount) {
  ShapeDocument document;
  document.DrawingObjects = {MakeRectangle(0, 0, 5, 5), MakePolygon({{1, 1}, {2, 2}}),
                             MakePolygon({{1, 1}, {2, 2}, {3, 1}}), MakePolygon({})};
  // The empty MakePolygon still counts, so three of the four objects are polygons. The largest
  // point count, 3, comes from the three-point polygon.
  EXPECT_EQ(document.PolygonCount(), 3);
  EXPECT_EQ(document.LargestPolygonPointCount(), 3);
}

}  // namespace
}  // namespace morvane
