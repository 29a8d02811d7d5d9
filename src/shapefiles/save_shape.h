// SaveShape: the Save command, asking for a name and kind, then writing
// every file of that kind.
#pragma once

#include "shapefiles/shape_file_context.h"

namespace morvane {

inline constexpr std::string_view kSaveDialogFilter =
    "VB5 or 6 Form Files (*.frm)|*.frm;|VB4 Form Files (*.frm)|*.frm;|Data Files (*.dat)|*.dat;|"
    "Delphi Forms (*.pas)|*.pas;|C++ Source Code (*.cpp)|*.cpp;";

// True when the shape was written (or an existing form modified).
bool SaveShape(ShapeFileContext& context);

// The warning Save and Modify give for a document without objects.
MessageRequest NothingToSaveMessage();

}  // namespace morvane
