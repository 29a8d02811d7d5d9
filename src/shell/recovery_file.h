// The recovery file: an unsaved shape as a data file, with the file name and
// kind it had, so a restored shape saves where it would have.
#pragma once

#include <string>
#include <string_view>

#include "document/drawing_object.h"
#include "document/file_kind.h"
#include "document/shape_document.h"
#include "support/expected.h"

namespace morvane {

struct RecoveredShape {
  DrawingObjectList objects;
  std::string currentFile;  // empty: the shape belonged to no file
  FileKind fileKind = FileKind::VisualBasic5;
};

// A first line naming the format, "FileKind N", "CurrentFile LENGTH" and the
// name's bytes on a line of their own (a name may hold any byte), then the
// data file of the shape. The name is left empty unless the shape belongs
// to that file.
std::string WriteRecoveryFile(const ShapeDocument& document);

// The shape of a recovery file; path only names it in messages, and every
// failure is one line.
Expected<RecoveredShape> ReadRecoveryFile(std::string_view bytes, const std::string& path);

}  // namespace morvane
