// ModifyForm: the Modify command, writing the shape into an existing Visual
// Basic form while keeping the form's own controls and code.
#pragma once

#include <string>

#include "shapefiles/shape_file_context.h"
#include "shapefiles/writer_settings.h"

namespace morvane {

// path is the form's full name, or empty to let the user choose it; screen
// is read before the command begins. True when the form was rewritten;
// CurrentFile and FileKind never change.
bool ModifyForm(ShapeFileContext& context, const std::string& path, const WriterSettings& screen);

}  // namespace morvane
