// Reading a shape file without a window: every question becomes an error.
#pragma once

#include <string>

#include "document/shape_document.h"
#include "support/expected.h"

namespace morvane::cli {

// The objects of the shape file at path, of the kind its name gives. A name
// of no known kind is read as a form, silently unless the read fails: then
// the one-line refusal says so.
Expected<DrawingObjectList> LoadShapeObjects(const std::string& path);

}  // namespace morvane::cli
