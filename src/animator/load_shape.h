// LoadShape: reads one of the animation's source shapes for the Go command,
// asking the user what the reader cannot decide and showing every refusal.
#pragma once

#include <string>

#include "document/drawing_object.h"
#include "ports/user_dialogs.h"

namespace morvane {

// Empties shape, then fills it from the file at path (see ReadShape). Every
// refusal is shown through dialogs and gives false, as does a No to the
// corrupt-region question (shape is then left empty).
bool LoadShape(const std::string& path, DrawingObjectList& shape, UserDialogs& dialogs);

}  // namespace morvane
