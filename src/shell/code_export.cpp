/*
 * Carries out the export-code command. It composes the document's objects into a region, asks for
 * a file, renders the chosen toolkit's code, and writes it out.
 */
#include "shell/code_export.h"

#include <string>

#include "display/shape_composition.h"
#include "display/toolkit_code.h"
#include "document/document_commands.h"
#include "shapefiles/path_helpers.h"
#include "support/file_io.h"

namespace morvane {
namespace {

// Asks as "ExportOutline" does: overwrite prompt, hide read-only, path must exist, long names.
constexpr long kCodeDialogFlags = 2099206;

// The shape's file, named in the code's opening comment.
std::string SourceName(const ShapeDocument& document) {
  return document.BelongsToCurrentFile ? document.CurrentFile : "Untitled";
}

}  // namespace

void ExportShapeCode(const ShapeDocument& document, UserDialogs& dialogs) {
  // Every message goes out with the program title and a single OK button.
  auto tell = [&dialogs](std::string text, MessageIcon icon) {
    dialogs.ShowMessage({std::move(text), std::string(kProgramTitle), icon, MessageButtons::Ok, 1});
  };
  const Region region = ComposeShapeRegion(document.DrawingObjects);
  // This check comes before the dialog opens, so an empty shape never prompts for a file.
  if (region.IsEmpty()) {
    tell(std::string(kEmptyToolkitShapeMessage), MessageIcon::Warning);
    return;
  }
  const ToolkitKindRow& first = ToolkitKindRows().front();
  const std::optional<FileDialogResult> chosen = dialogs.ShowSaveDialog(
      {std::string(kCodeExportTitle), ToolkitDialogFilter(), 1, std::string(first.extension), "",
       kCodeDialogFlags});
  if (!chosen) return;
  // The kind is chosen from the typed path and the chosen filter entry together. The default
  // extension then follows that kind.
  const ToolkitKindRow& row = ToolkitKindRowOf(ToolkitKindToWrite(chosen->path, chosen->filterIndex));
  const std::string path = WithDefaultExtension(chosen->path, row.extension);
  Expected<std::string> code =
      ToolkitCode(region, row.kind, ToolkitShapeName(path), SourceName(document));
  if (!code) {
    tell(code.message(), MessageIcon::Warning);
    return;
  }
  // A failed write is shown as an error, while a refused shape above is shown as a warning.
  const Status written = WriteFilesAtomically({{path, std::move(*code)}});
  if (!written) tell(written.message(), MessageIcon::Error);
}

}  // namespace morvane
