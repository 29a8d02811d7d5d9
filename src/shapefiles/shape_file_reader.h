// Reads the shape out of a file of any readable kind: a Visual Basic form, a
// data file, a Delphi unit or a C++ source.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "document/drawing_object.h"
#include "ports/user_dialogs.h"
#include "shapefiles/form_header_reader.h"
#include "support/expected.h"

namespace morvane {

struct ShapeFileContent {
  DrawingObjectList objects;
  // For Visual Basic forms: the form and its controls, drawn as background.
  std::optional<FormHeader> formHeader;
  // The user answered No to "Region information is corrupt": the command
  // ends and nothing changes.
  bool stoppedByUser = false;
};

// bytes is the whole file; path only names it in messages. fileKind is 1 to
// 5 as chosen from the name. A refused file gives a Failure whose message is
// the one to show (error icon, title "Morvane").
Expected<ShapeFileContent> ReadShapeFile(std::string_view bytes, int fileKind,
                                         const std::string& path, int16_t twipsPerPixelX,
                                         int16_t twipsPerPixelY, UserDialogs& dialogs);

}  // namespace morvane
