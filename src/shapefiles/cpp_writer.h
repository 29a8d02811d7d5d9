// Writes a C++ source that builds the shape's window region, and its header
// with the polygons' point tables and the function prototypes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "document/shape_document.h"

namespace morvane {

struct CppFiles {
  std::string source;
  std::string header;
};

// The source includes the header by headerFileName (no folder). progress is
// called after each object of the region function with its 1-based position.
CppFiles WriteCppFiles(const ShapeDocument& document, std::string_view headerFileName,
                       const std::function<void(int)>& progress);

}  // namespace morvane
