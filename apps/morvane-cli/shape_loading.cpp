#include "shape_loading.h"

#include <iostream>

#include "shapefiles/file_kind_rule.h"
#include "shapefiles/shape_file_reader.h"
#include "support/file_io.h"

namespace morvane::cli {
namespace {

// Without a user to ask, a corrupt region stops the read; any other message
// is passed on to stderr as a note.
class NonInteractiveDialogs : public UserDialogs {
 public:
  MessageAnswer ShowMessage(const MessageRequest& request) override {
    if (request.buttons == MessageButtons::Ok) {
      std::cerr << "morvane-cli: note: " << request.text << "\n";
      return MessageAnswer::Ok;
    }
    return request.buttons == MessageButtons::OkCancel ? MessageAnswer::Cancel : MessageAnswer::No;
  }
  std::optional<FileDialogResult> ShowSaveDialog(const FileDialogRequest&) override { return {}; }
  std::optional<FileDialogResult> ShowOpenDialog(const FileDialogRequest&) override { return {}; }
};

}  // namespace

Expected<DrawingObjectList> LoadShapeObjects(const std::string& path) {
  if (!FileExists(path)) return Failure{path + " does not exist."};
  NonInteractiveDialogs dialogs;
  FileKindChoice choice = ChooseFileKind(path, FileKinds::VisualBasic5);
  if (!choice.recognised) {
    dialogs.ShowMessage({std::string(kUnknownFileKindMessage), "", MessageIcon::Information,
                         MessageButtons::Ok, 1});
  }
  Expected<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return bytes.failure();
  Expected<ShapeFileContent> content = ReadShapeFile(*bytes, choice.fileKind, path, 15, 15, dialogs);
  if (!content) return content.failure();
  if (content->stoppedByUser) return Failure{path + ": Region information is corrupt."};
  return std::move(content->objects);
}

}  // namespace morvane::cli
