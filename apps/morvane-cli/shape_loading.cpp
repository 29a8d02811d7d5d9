#include "shape_loading.h"

#include <filesystem>
#include <string_view>

#include "shapefiles/file_kinds.h"
#include "shapefiles/shape_file_reader.h"
#include "support/file_io.h"

namespace morvane::cli {
namespace {

// Said after a refusal of a file whose name gave no kind: reading it as a
// form may be why it was refused.
constexpr std::string_view kReadAsFormNote =
    "  Its name gives no file type, so it was read as a form.";

}  // namespace

// Without a user to ask, a corrupt region stops the read.
Expected<DrawingObjectList> LoadShapeObjects(const std::string& path) {
  // A folder is there all right: reading it says what it is.
  if (!FileExists(path) && !std::filesystem::is_directory(path)) {
    return Failure{path + " does not exist."};
  }
  Expected<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return bytes.failure();
  const FileKindChoice choice = ChooseFileKind(path, FileKind::VisualBasic5);
  ReadOutcome<ShapeFileContent> content =
      ReadShapeFile(*bytes, choice.fileKind, path, 15, 15, ReadAnswers{});
  if (content) return std::move(content->objects);
  std::string refusal =
      content.decision() ? path + ": Region information is corrupt." : content.message();
  if (!choice.recognised) refusal.append(kReadAsFormNote);
  return Failure{std::move(refusal)};
}

}  // namespace morvane::cli
