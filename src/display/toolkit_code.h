// The composed shape as a toolkit's code (Qt, GTK 3, X11, SDL 2, Python, CSS):
// what the command line's convert and the editor's "ExportCode" write.
#pragma once

#include <string>

#include "document/drawing_object.h"
#include "shapefiles/toolkit_kinds.h"
#include "support/expected.h"

namespace morvane {

// The text of kind's file for the shape: its rectangles exactly the region
// the shape composes to. name is the identifier the code's names start with
// (see ToolkitShapeName); sourceName the shape's file, named in the opening
// comment. An empty shape is refused, as is whatever the kind cannot hold.
Expected<std::string> ToolkitCode(const DrawingObjectList& shape, ToolkitKind kind,
                                  std::string name, std::string_view sourceName);

}  // namespace morvane
