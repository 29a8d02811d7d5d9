#include "shape_loading.h"

#include <filesystem>
#include <iostream>

#include "shapefiles/file_kinds.h"
#include "shapefiles/shape_file_reader.h"
#include "support/file_io.h"

namespace morvane::cli {

// Without a user to ask, a corrupt region stops the read.
Expected<DrawingObjectList> LoadShapeObjects(const std::string& path) {
  // A folder is there all right: reading it says what it is.
  if (!FileExists(path) && !std::filesystem::is_directory(path)) {
    return Failure{path + " does not exist."};
  }
  Expected<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return bytes.failure();
  FileKindChoice choice = ChooseFileKind(path, FileKind::VisualBasic5);
  if (!choice.recognised) std::cerr << "morvane-cli: note: " << kUnknownFileKindMessage << "\n";
  ReadOutcome<ShapeFileContent> content =
      ReadShapeFile(*bytes, choice.fileKind, path, 15, 15, ReadAnswers{});
  if (content.decision()) return Failure{path + ": Region information is corrupt."};
  if (!content) return content.failure();
  return std::move(content->objects);
}

}  // namespace morvane::cli
