// The composed shape as a toolkit's code (Qt, GTK 3, X11, SDL 2, Python, CSS):
// what the command line's convert and the editor's "ExportCode" write.
#pragma once

#include <string>
#include <string_view>

#include "display/region.h"
#include "shapefiles/toolkit_kinds.h"
#include "support/expected.h"

namespace morvane {

// The text of kind's file for a shape composed into region: its rectangles
// exactly the region's. name is the identifier the code's names start with
// (see ToolkitShapeName); the file name of sourcePath is named in the
// opening comment. An empty region is refused, as is whatever the kind
// cannot hold.
Expected<std::string> ToolkitCode(const Region& region, ToolkitKind kind, std::string name,
                                  std::string_view sourcePath);

}  // namespace morvane
