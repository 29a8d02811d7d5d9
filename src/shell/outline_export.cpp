/*
 * Exports a shape's outline as an SVG file. It composes the shape into a region and refuses an
 * empty region with a warning. Otherwise it asks for a save path with the SVG filter and a ".svg"
 * default extension. The text from OutlineSvg is then written through WriteFilesAtomically.
 * Cancelling returns quietly, and a failed write is shown as an error.
 */
#include "shell/outline_export.h"

#include <string>

#include "display/region_outline.h"
#include "display/shape_composition.h"
#include "document/document_commands.h"
#include "support/file_io.h"

namespace morvane {

// Asks as "ExportBitmap" does: overwrite prompt, hide read-only, path must exist, long names.
constexpr long kOutlineDialogFlags = 2099206;

void ExportShapeOutline(const DrawingObjectList& shape, Colour shapeColour, UserDialogs& dialogs) {
  auto tell = [&dialogs](std::string text, MessageIcon icon) {
    dialogs.ShowMessage({std::move(text), std::string(kProgramTitle), icon, MessageButtons::Ok, 1});
  };
  const Region region = ComposeShapeRegion(shape);
  if (region.IsEmpty()) {
    tell(std::string(kOutlineExportEmpty), MessageIcon::Warning);
    return;
  }
  const std::optional<FileDialogResult> chosen = dialogs.ShowSaveDialog(
      {std::string(kOutlineExportTitle), std::string(kOutlineExportFilter), 1, ".svg", "",
       kOutlineDialogFlags});
  if (!chosen) return;
  // The chosen path and its SVG text go to the atomic writer as a single entry.
  const Status written = WriteFilesAtomically({{chosen->path, OutlineSvg(region, shapeColour)}});
  if (!written) tell(written.message(), MessageIcon::Error);
}

}  // namespace morvane
