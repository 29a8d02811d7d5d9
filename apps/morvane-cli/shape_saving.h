// Writing a shape file from the command line, as the editor's Save would.
#pragma once

#include <CLI/CLI.hpp>
#include <span>
#include <string>
#include <string_view>

#include "cli_options.h"
#include "document/shape_document.h"
#include "shapefiles/writer_settings.h"
#include "support/expected.h"

namespace morvane::cli {

// The designing screen the writers centre forms on.
struct ScreenOptions {
  int twipsPerPixel = 15;
  PixelSize screen{1920, 1080};
};

struct FileKindName {
  std::string_view name;
  FileKind kind;
};

// The kinds' names on the command line: vb5, vb4, dat, delphi, cpp.
std::span<const FileKindName> FileKindNames();

// Adds "--kind" (vb5, vb4, dat, delphi, cpp) setting fileKind.
CLI::Option* AddKindOption(CLI::App& command, FileKind& fileKind, const std::string& help);
// Adds "--twips-per-pixel" and "--screen".
void AddScreenOptions(CLI::App& command, ScreenOptions& options);

// Writes every file of the kind (companions included) atomically, or to
// standard output when path is "-". A shape without objects is refused as
// Save refuses it.
Status SaveShapeFiles(ShapeDocument& document, FileKind fileKind, const std::string& path,
                      const ScreenOptions& screen, const std::string& sourceName);

}  // namespace morvane::cli
