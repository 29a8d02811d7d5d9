// The object-by-object middle of every generated region function: each
// object's definition lines, the statements that build its region, the
// statements that combine it with the shape so far, and the point code
// that follows the function.
#pragma once

#include <functional>
#include <string_view>

#include "document/drawing_object.h"
#include "shapefiles/region_block_format.h"
#include "support/text_writer.h"

namespace morvane {

// The combine statements of one language.
struct RegionCombineLines {
  std::string_view copyFirst;     // the first object becomes the shape, whatever its method
  std::string_view copyToHolder;  // the shape so far goes to the holder region
  std::string_view combineStart;  // then (Method + 1) and combineEnd
  std::string_view combineEnd;
  std::string_view deleteObject;
};

inline constexpr RegionCombineLines kVisualBasicCombineLines{
    "    nRet = CombineRgn(ResultRegion, ObjectRegion, ObjectRegion, RGN_COPY)",
    "    nRet = CombineRgn(HolderRegion, ResultRegion, ResultRegion, RGN_COPY)",
    "    nRet = CombineRgn(ResultRegion, HolderRegion, ObjectRegion, ", ")",
    "    DeleteObject ObjectRegion"};

// Delphi and C++ call the API with the same statements.
inline constexpr RegionCombineLines kDelphiAndCppCombineLines{
    "    CombineRgn(hWindowRgn, ObjectRegion, ObjectRegion, RGN_COPY);",
    "    CombineRgn(HolderRegion, hWindowRgn, hWindowRgn, RGN_COPY);",
    "    CombineRgn(hWindowRgn, HolderRegion, ObjectRegion, ", ");",
    "    DeleteObject(ObjectRegion);"};

// How Delphi and C++ write a box object's statement: the assignment, and
// the conversion of a scaled number to an integer.
struct ScaledBoxSyntax {
  std::string_view assignment;  // " := " or " = "
  std::string_view toInteger;   // "round(" or "int("
};
inline constexpr ScaledBoxSyntax kDelphiBoxSyntax{" := ", "round("};
inline constexpr ScaledBoxSyntax kCppBoxSyntax{" = ", "int("};

// The statement that builds a rectangle's, rounded rectangle's or ellipse's
// region in pixels, scaled and offset (Delphi and C++).
void WriteScaledBoxStatement(TextWriter& writer, const DrawingObject& object,
                             const ScaledBoxSyntax& syntax);

struct RegionObjectWriters {
  // The statements that build the object's region (polygonNumber counts
  // polygons only, from 0).
  std::function<void(TextWriter&, const DrawingObject&, int polygonNumber)> objectStatements;
  // A polygon's point function or table for one axis ('X' or 'Y').
  std::function<void(TextWriter&, const DrawingObject&, int polygonNumber, char axis)> pointCode;
};

// Writes every object into function; calls progress (when set) after each
// object with its 1-based position.
void WriteRegionObjects(TextWriter& function, BlockLanguage language,
                        const DrawingObjectList& objects, const RegionCombineLines& combineLines,
                        const RegionObjectWriters& writers,
                        const std::function<void(int)>& progress);

// Each polygon's point code, X then Y, numbered as WriteRegionObjects
// numbers them; it follows the function, so it is written after it rather
// than gathered in a second buffer on the way.
void WriteRegionPointCode(TextWriter& writer, const DrawingObjectList& objects,
                          const RegionObjectWriters& writers);

// More bytes than any generated file holds for these objects: reserved up
// front, the text is written once into one buffer that never moves, and
// the pages it leaves unused are never touched.
size_t GeneratedTextSizeBound(const DrawingObjectList& objects);

}  // namespace morvane
