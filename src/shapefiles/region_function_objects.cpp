/*
 * Writes the object-by-object middle of a region function. For each object it writes the
 * definition lines, then the language's region statements from RegionObjectWriters, then the
 * combine lines that fold the region into the shape. Point code is written afterwards with the
 * same polygon numbering, and GeneratedTextSizeBound gives the size to reserve up front.
 */
#include "shapefiles/region_function_objects.h"

#include <cstdint>

#include "shapefiles/region_block_writer.h"

namespace morvane {

void WriteScaledBoxStatement(TextWriter& writer, const DrawingObject& object,
                             const ScaledBoxSyntax& syntax) {
  // Any type other than RoundedRectangle or Ellipse gets the plain rectangle call.
  std::string_view call = "CreateRectRgn(";
  if (object.ObjectType == ObjectType::RoundedRectangle) call = "CreateRoundRectRgn(";
  if (object.ObjectType == ObjectType::Ellipse) call = "CreateEllipticRgn(";
  const std::string_view integer = syntax.toInteger;
  // Each coordinate is written as toInteger(value * Scale) + Offset; with C++ syntax and Left 10
  // this gives "int(10 * ScaleX) + OffsetX".
  writer.Text("    ObjectRegion", syntax.assignment, call, integer, object.Left,
              " * ScaleX) + OffsetX, ", integer, object.Top, " * ScaleY) + OffsetY, ", integer,
              object.Right, " * ScaleX) + OffsetX, ", integer, object.Bottom,
              " * ScaleY) + OffsetY");
  if (object.ObjectType == ObjectType::RoundedRectangle) {
    // Corner sizes are scaled but not offset.
    writer.Text(", ", integer, 2 * int32_t{object.RoundedRectX}, " * ScaleX), ", integer,
                2 * int32_t{object.RoundedRectY}, " * ScaleY)");
  }
  writer.Line(");");
}

void WriteRegionObjects(TextWriter& function, BlockLanguage language,
                        const DrawingObjectList& objects, const RegionCombineLines& combineLines,
                        const RegionObjectWriters& writers,
                        const std::function<void(int)>& progress) {
  // polygonNumber advances only after the object's statements are written, so the first polygon is
  // 0, as in WriteRegionPointCode.
  int polygonNumber = 0;
  int position = 0;
  for (const DrawingObjectRef& object : objects) {
    WriteObjectDefinition(function, language, *object);
    writers.objectStatements(function, *object, polygonNumber);
    if (object->IsPolygon()) ++polygonNumber;
    // The first object is copied into the shape whatever its method. Each later object is combined
    // with mode CodeOf(Method) + 1, so a method coded 1 writes 2.
    if (position == 0) {
      function.Line(combineLines.copyFirst);
    } else {
      function.Line(combineLines.copyToHolder);
      function.Line(combineLines.combineStart, int64_t{CodeOf(object->Method)} + 1,
                    combineLines.combineEnd);
    }
    function.Line(combineLines.deleteObject);
    ++position;
    if (progress) progress(position);
  }
}

void WriteRegionPointCode(TextWriter& writer, const DrawingObjectList& objects,
                          const RegionObjectWriters& writers) {
  int polygonNumber = 0;
  for (const DrawingObjectRef& object : objects) {
    // Skipping non-polygons without advancing keeps the numbers equal to those WriteRegionObjects
    // gave.
    if (!object->IsPolygon()) continue;
    writers.pointCode(writer, *object, polygonNumber, 'X');
    writers.pointCode(writer, *object, polygonNumber, 'Y');
    ++polygonNumber;
  }
}

size_t GeneratedTextSizeBound(const DrawingObjectList& objects) {
  // The longest object's statements, definition, combine lines and point
  // function frames stay under 2 KB; a point's definition, its point
  // function cases or table entries under 128 bytes; the fixed text of any
  // kind under 16 KB.
  constexpr size_t kFixedText = 16 * 1024;
  constexpr size_t kPerObject = 2048;
  constexpr size_t kPerPoint = 128;
  size_t bound = kFixedText;
  for (const DrawingObjectRef& object : objects) {
    // For example, two objects, one with 10 points, give 16384 + 2 × 2048 + 10 × 128 = 21760
    // bytes.
    bound += kPerObject + kPerPoint * object->PolyPoints.size();
  }
  return bound;
}

}  // namespace morvane
