// The data file: a shape stored compactly as bytes ("ZEPRA", a 9-byte header,
// then one 14-byte record per object, a polygon's points after its record).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "document/drawing_object.h"
#include "document/shape_document.h"
#include "support/expected.h"

namespace morvane {

// The whole data file of document: "ZEPRA", the program's version 6.1 and
// LargestPolygonPointCount, then the records in list order. progress, when
// set, is called after each object with its 1-based position.
std::string WriteDataFile(const ShapeDocument& document, const std::function<void(int)>& progress);

// The objects of a data file; path only names it in messages. A wrong
// signature gives path + " is not a valid data file."; a damaged file a
// Failure naming path and the byte offset of the damage.
Expected<DrawingObjectList> ReadDataFile(std::string_view bytes, std::string_view path);

}  // namespace morvane
