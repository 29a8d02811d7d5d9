/*
 * Forwards each file command to a free function with the shared context_, whose saver is this
 * object, so a New or Open that offers to save first calls back into Save. Every command but New
 * first asks screenFacts_ once for the writers' settings.
 */
#include "shapefiles/file_commands.h"

#include <optional>

#include "document/document_commands.h"
#include "shapefiles/file_kinds.h"
#include "shapefiles/modify_form.h"
#include "shapefiles/open_shape_file.h"
#include "shapefiles/save_shape.h"

namespace morvane {
namespace {

constexpr long kOpenDialogFlags = 2101252;  // hide read-only, file must exist, long names

}  // namespace

void FileCommands::New() {
  NewShape(context_.document, context_.caption, *this, context_.dialogs);
}

void FileCommands::Open() {
  FileDialogRequest request{"Open Form", OpenDialogFilter(), 1, ".frm", "",
                            kOpenDialogFlags};
  std::optional<FileDialogResult> chosen = context_.dialogs.ShowOpenDialog(request);
  // A cancelled dialog opens nothing.
  if (!chosen) return;
  OpenPath(chosen->path);
}

bool FileCommands::OpenPath(const std::string& path) {
  // A cancelled or refused open changes nothing.
  return OpenShapeFile(context_, path, screenFacts_());
}

void FileCommands::OpenRecentFile(const std::string& path) {
  // An empty recent entry is ignored.
  if (path.empty()) return;
  OpenShapeFile(context_, path, screenFacts_());
}

void FileCommands::OpenAtStartUp(const std::string& path) {
  OpenShapeFile(context_, path, screenFacts_());
}

// Qualified because an unqualified SaveShape here would find the member override and call Save
// again.
bool FileCommands::Save() { return morvane::SaveShape(context_, screenFacts_()); }

bool FileCommands::ModifyForm(const std::string& path) { return ModifyForm(path, screenFacts_()); }

bool FileCommands::ModifyForm(const std::string& path, const WriterSettings& screen) {
  // Qualified so the call reaches the free function rather than this member's own overloads.
  return morvane::ModifyForm(context_, path, screen);
}

}  // namespace morvane
