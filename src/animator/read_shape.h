// Reads one of the animation's two source shapes from a Visual Basic form's
// region definition block or from a data file.
#pragma once

#include <string>

#include "document/drawing_object.h"
#include "ports/user_dialogs.h"

namespace morvane {

// True when path names a file: empty names and names holding wildcards or
// characters no file name may contain name none.
bool NamesExistingFile(const std::string& path);

// Empties shape, then fills it from the file at path: a data file when the
// name ends in ".dat" (exact case), otherwise a Visual Basic form, read up to
// the "End Function" after its block. Every refusal is shown through dialogs
// and gives false, as does a No to the corrupt-region question (shape is then
// left empty).
bool ReadShape(const std::string& path, DrawingObjectList& shape, UserDialogs& dialogs);

}  // namespace morvane
