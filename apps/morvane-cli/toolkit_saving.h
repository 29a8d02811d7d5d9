// Writing a shape as a toolkit's code from the command line, as the
// editor's Export Code would.
#pragma once

#include <string>

#include "document/drawing_object.h"
#include "shapefiles/toolkit_kinds.h"
#include "support/expected.h"

namespace morvane::cli {

// Writes the kind's file atomically, or to standard output when path is
// "-"; its names start with path's name (sourceName's for "-"). A refusal
// (an empty shape, one the kind cannot hold) names sourceName.
Status SaveToolkitCode(const DrawingObjectList& objects, ToolkitKind kind, const std::string& path,
                       const std::string& sourceName);

}  // namespace morvane::cli
