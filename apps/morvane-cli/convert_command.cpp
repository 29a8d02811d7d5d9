// morvane-cli convert IN OUT --kind K: writes a shape file as another kind,
// companions included, exactly as the editor's Save would.
#include <map>
#include <string>

#include "cli_command.h"
#include "cli_options.h"
#include "shape_loading.h"
#include "shapefiles/shape_file_writer.h"
#include "support/file_io.h"

namespace morvane::cli {
namespace {

const std::map<std::string, int> kKindNames = {
    {"vb5", FileKinds::VisualBasic5}, {"vb4", FileKinds::VisualBasic4},
    {"dat", FileKinds::DataFile},     {"delphi", FileKinds::Delphi},
    {"cpp", FileKinds::Cpp},
};

struct ConvertOptions {
  std::string input;
  std::string output;
  int fileKind = FileKinds::VisualBasic5;
  int twipsPerPixel = 15;
  PixelSize screen{1920, 1080};
};

int Convert(const ConvertOptions& options) {
  Expected<DrawingObjectList> objects = LoadShapeObjects(options.input);
  if (!objects) return ReportError(objects.message());
  ShapeDocument document;
  document.DrawingObjects = std::move(*objects);
  if (document.DrawingObjects.empty()) {
    return ReportError(options.input +
                       ": There are no drawing objects in the current file to save.");
  }
  document.ComputeShapeExtent();
  WriterSettings settings;
  settings.TwipsPerPixelX = settings.TwipsPerPixelY = static_cast<int16_t>(options.twipsPerPixel);
  settings.ScreenWidthTwips = options.screen.width * options.twipsPerPixel;
  settings.ScreenHeightTwips = options.screen.height * options.twipsPerPixel;
  Expected<std::vector<OutputFile>> files =
      BuildShapeFiles(document, options.fileKind, options.output, settings, nullptr);
  if (!files) return ReportError(files.message());
  Status written = WriteFilesAtomically(*files);
  if (!written) return ReportError(written.message());
  return 0;
}

}  // namespace

CommandAction DefineConvert(CLI::App& command) {
  auto options = std::make_shared<ConvertOptions>();
  command.add_option("IN", options->input, "The shape file to read")->required();
  command.add_option("OUT", options->output, "The file to write")->required();
  command.add_option("--kind", options->fileKind, "The kind to write")
      ->required()
      ->transform(CLI::CheckedTransformer(kKindNames, CLI::ignore_case));
  command.add_option("--twips-per-pixel", options->twipsPerPixel,
                     "Twips per pixel of the designing screen")
      ->capture_default_str()
      ->check(CLI::Range(1, 1440));
  AddSizeOption(command, "--screen", options->screen,
                "The screen size in pixels the form is centred on, as WxH")
      ->default_str("1920x1080");
  return [options] { return Convert(*options); };
}

}  // namespace morvane::cli
