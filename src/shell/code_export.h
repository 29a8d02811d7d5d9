// "ExportCode": the composed shape written as code for a toolkit (Qt, GTK 3,
// X11, SDL 2, Python or CSS), exactly as morvane-cli convert writes it.
#pragma once

#include <string_view>

#include "document/shape_document.h"
#include "ports/user_dialogs.h"

namespace morvane {

inline constexpr std::string_view kCodeExportTitle = "Export Code";

// Refuses an empty shape with a message, otherwise asks for a file, one
// filter entry a toolkit, and writes the chosen kind's code there,
// atomically; a name typed without an extension gets the kind's. A refusal
// or a failed write is told to the user; cancelling changes nothing.
void ExportShapeCode(const ShapeDocument& document, UserDialogs& dialogs);

}  // namespace morvane
