/*
 * Maps the command line's kind names to file kinds, registers the "--kind", "--twips-per-pixel"
 * and "--screen" options, and writes a document as shape files. SaveShapeFiles refuses an empty
 * document, computes its extent, converts the pixel screen options to twips for the writers, and
 * hands the built files to WriteOutputFiles.
 */
#include "shape_saving.h"

#include <map>

#include "output_files.h"
#include "shapefiles/shape_file_writer.h"

namespace morvane::cli {
namespace {

constexpr FileKindName kFileKindNames[] = {
    {"vb5", FileKind::VisualBasic5}, {"vb4", FileKind::VisualBasic4},
    {"dat", FileKind::DataFile},     {"delphi", FileKind::Delphi},
    {"cpp", FileKind::Cpp},
};

}  // namespace

std::span<const FileKindName> FileKindNames() { return kFileKindNames; }

CLI::Option* AddKindOption(CLI::App& command, FileKind& fileKind, const std::string& help) {
  std::map<std::string, FileKind> kinds;
  // The map is built from the same table FileKindNames returns, so the accepted names and the
  // listed names stay one list; CheckedTransformer refuses any other word, ignoring case.
  for (const FileKindName& entry : kFileKindNames) kinds.emplace(entry.name, entry.kind);
  return command.add_option("--kind", fileKind, help)
      ->transform(CLI::CheckedTransformer(kinds, CLI::ignore_case));
}

void AddScreenOptions(CLI::App& command, ScreenOptions& options) {
  AddWholeNumberOption(command, "--twips-per-pixel", options.twipsPerPixel, 1, 1440,
                       "Twips per pixel of the designing screen")
      ->default_str("15");
  AddSizeOption(command, "--screen", options.screen,
                "The screen size in pixels the form is centred on, as WxH")
      ->default_str("1920x1080");
}

Status SaveShapeFiles(ShapeDocument& document, FileKind fileKind, const std::string& path,
                      const ScreenOptions& screen, const std::string& sourceName) {
  if (document.DrawingObjects.empty()) {
    return Failure{sourceName + ": There are no drawing objects in the current file to save."};
  }
  document.ComputeShapeExtent();
  WriterSettings settings;
  settings.TwipsPerPixelX = settings.TwipsPerPixelY = static_cast<int16_t>(screen.twipsPerPixel);
  // The screen is given in pixels and stored in twips: the defaults give 1920 × 15 = 28800 by 1080
  // × 15 = 16200.
  settings.ScreenWidthTwips = screen.screen.width * screen.twipsPerPixel;
  settings.ScreenHeightTwips = screen.screen.height * screen.twipsPerPixel;
  Expected<std::vector<OutputFile>> files =
      BuildShapeFiles(document, fileKind, path, settings, nullptr);
  if (!files) return Failure{files.message()};
  return WriteOutputFiles(*files);
}

}  // namespace morvane::cli
