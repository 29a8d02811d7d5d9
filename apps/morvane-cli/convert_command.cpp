// morvane-cli convert IN OUT --kind K: writes a shape file as another kind,
// companions included, exactly as the editor's Save would.
#include <string>

#include "cli_command.h"
#include "shape_loading.h"
#include "shape_saving.h"

namespace morvane::cli {
namespace {

struct ConvertOptions {
  std::string input;
  std::string output;
  FileKind fileKind = FileKind::VisualBasic5;
  ScreenOptions screen;
};

int Convert(const ConvertOptions& options) {
  Expected<DrawingObjectList> objects = LoadShapeObjects(options.input);
  if (!objects) return ReportError(objects.message());
  ShapeDocument document;
  document.DrawingObjects = std::move(*objects);
  Status written =
      SaveShapeFiles(document, options.fileKind, options.output, options.screen, options.input);
  if (!written) return ReportError(written.message());
  return 0;
}

}  // namespace

CommandAction DefineConvert(CLI::App& command) {
  auto options = std::make_shared<ConvertOptions>();
  command.add_option("IN", options->input, "The shape file to read")->required();
  command.add_option("OUT", options->output, "The file to write; - for standard output")
      ->required();
  AddKindOption(command, options->fileKind, "The kind to write")->required();
  AddScreenOptions(command, options->screen);
  return [options] { return Convert(*options); };
}

}  // namespace morvane::cli
