#include "shapefiles/region_function_objects.h"

#include <cstdint>

#include "shapefiles/region_block_writer.h"

namespace morvane {

void WriteScaledBoxStatement(TextWriter& writer, const DrawingObject& object,
                             const ScaledBoxSyntax& syntax) {
  std::string_view call = "CreateRectRgn(";
  if (object.ObjectType == ObjectType::RoundedRectangle) call = "CreateRoundRectRgn(";
  if (object.ObjectType == ObjectType::Ellipse) call = "CreateEllipticRgn(";
  const std::string_view integer = syntax.toInteger;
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

void WriteRegionObjects(TextWriter& function, TextWriter& trailing, BlockLanguage language,
                        const DrawingObjectList& objects, const RegionCombineLines& combineLines,
                        const RegionObjectWriters& writers,
                        const std::function<void(int)>& progress) {
  int polygonNumber = 0;
  int position = 0;
  for (const DrawingObjectRef& object : objects) {
    WriteObjectDefinition(function, language, *object);
    writers.objectStatements(function, *object, polygonNumber);
    if (object->IsPolygon()) {
      writers.pointCode(trailing, *object, polygonNumber, 'X');
      writers.pointCode(trailing, *object, polygonNumber, 'Y');
      ++polygonNumber;
    }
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

}  // namespace morvane
