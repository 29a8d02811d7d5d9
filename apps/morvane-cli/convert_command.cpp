// morvane-cli convert IN OUT --kind K: writes a shape file as another kind,
// companions included, exactly as the editor's Save would, or as code for a
// toolkit exactly as the editor's Export Code would.
#include <string>
#include <vector>

#include "cli_command.h"
#include "shape_loading.h"
#include "shape_saving.h"
#include "toolkit_saving.h"

namespace morvane::cli {
namespace {

struct ConvertOptions {
  std::string input;
  std::string output;
  std::string kindName;  // one of KindNames(), in its own letter case
  ScreenOptions screen;
};

// The shape files' kinds, then the toolkits'.
std::vector<std::string> KindNames() {
  std::vector<std::string> names;
  for (const FileKindName& entry : FileKindNames()) names.emplace_back(entry.name);
  for (const ToolkitKindRow& row : ToolkitKindRows()) names.emplace_back(row.cliName);
  return names;
}

Status Write(DrawingObjectList objects, const ConvertOptions& options) {
  for (const ToolkitKindRow& row : ToolkitKindRows()) {
    if (row.cliName == options.kindName) {
      return SaveToolkitCode(objects, row.kind, options.output, options.input);
    }
  }
  FileKind fileKind = FileKind::VisualBasic5;
  for (const FileKindName& entry : FileKindNames()) {
    if (entry.name == options.kindName) fileKind = entry.kind;
  }
  ShapeDocument document;
  document.DrawingObjects = std::move(objects);
  return SaveShapeFiles(document, fileKind, options.output, options.screen, options.input);
}

int Convert(const ConvertOptions& options) {
  Expected<DrawingObjectList> objects = LoadShapeObjects(options.input);
  if (!objects) return ReportError(objects.message());
  Status written = Write(std::move(*objects), options);
  if (!written) return ReportError(written.message());
  return 0;
}

}  // namespace

CommandAction DefineConvert(CLI::App& command) {
  auto options = std::make_shared<ConvertOptions>();
  command.add_option("IN", options->input, "The shape file to read")->required();
  command.add_option("OUT", options->output, "The file to write; - for standard output")
      ->required();
  command
      .add_option("--kind", options->kindName,
                  "The kind to write: a shape file (vb5, vb4, dat, delphi, cpp) or a toolkit's "
                  "code (qt, gtk3, x11, sdl2, pyqt, css)")
      ->transform(CLI::IsMember(KindNames(), CLI::ignore_case))
      ->required();
  AddScreenOptions(command, options->screen);
  return [options] { return Convert(*options); };
}

}  // namespace morvane::cli
