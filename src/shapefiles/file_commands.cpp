#include "shapefiles/file_commands.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "document/document_commands.h"
#include "shapefiles/modify_form.h"
#include "shapefiles/open_shape_file.h"
#include "shapefiles/save_shape.h"

namespace morvane {
namespace {

constexpr long kOpenDialogFlags = 2101252;  // hide read-only, file must exist, long names
constexpr std::string_view kOpenDialogFilter =
    "Form Files (*.frm)|*.frm;|Data Files (*.dat)|*.dat|Delphi Forms (*.pas)|*.pas;|C++ Source "
    "Code (*.cpp)|*.cpp";

}  // namespace

void FileCommands::New() {
  NewShape(context_.document, context_.host, context_.dialogs, SaveFirstPrompt::Ask);
}

void FileCommands::Open() {
  FileDialogRequest request{"Open Form", std::string(kOpenDialogFilter), 1, ".frm", "",
                            kOpenDialogFlags};
  std::optional<FileDialogResult> chosen = context_.dialogs.ShowOpenDialog(request);
  if (!chosen) return;
  OpenPath(chosen->path);
}

bool FileCommands::OpenPath(const std::string& path) {
  context_.host.AddRecentFile(path);
  // A cancelled or refused open changes nothing.
  if (!OpenShapeFile(context_, path)) return false;
  ResetUndoAfterOpening();
  return true;
}

void FileCommands::OpenRecentFile(const std::string& path) {
  if (path.empty()) return;
  if (OpenShapeFile(context_, path)) ResetUndoAfterOpening();
}

void FileCommands::OpenAtStartUp(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  const std::string fullPath = error ? path : absolute.string();
  context_.host.AddRecentFile(fullPath);
  OpenShapeFile(context_, fullPath);
}

bool FileCommands::Save() { return SaveShape(context_); }

bool FileCommands::ModifyForm(const std::string& path) {
  return morvane::ModifyForm(context_, path);
}

void FileCommands::ResetUndoAfterOpening() {
  context_.host.SetToolEnabled("Undo", false);
  context_.host.SetToolEnabled("Redo", false);
  context_.document.RedoObjects.clear();
}

}  // namespace morvane
