// The Toolbars menu's commands: customising the bands, saving and loading
// layout files, putting the whole layout back, and adding menus.
#include "shell/commands/command_handlers.h"
#include "shell/customise_layout.h"
#include "shell/new_menu.h"
#include "shell/show_warning.h"
#include "shell/upgrade_wizard.h"

namespace morvane {
namespace {

constexpr std::string_view kLayoutFilter = "Layout Files (*.lyt)|*.lyt|All Files(*.*)|*.*";
constexpr std::string_view kLayoutExtension = ".lyt";
constexpr long kSaveLayoutFlags = 2099206;
constexpr long kOpenLayoutFlags = 2101252;

FileDialogRequest LayoutDialog(const ToolbarLayout& layout, std::string_view title, long flags) {
  FileDialogRequest request;
  request.title = title;
  request.filter = kLayoutFilter;
  request.defaultExtension = kLayoutExtension;
  request.initialFolder = layout.Folder().string();
  request.flags = flags;
  return request;
}

// The zoom band comes back to a layout that lacks it, "Navigation Bar" is
// the "Edit Bar", and the bands that lack this version's commands may be
// reset.
void BringLoadedLayoutUpToDate(const LayoutCommandContext& context) {
  const bool zoomBandBack = context.layout.BringsZoomBandBack();
  context.layout.BringUpToDate();
  if (zoomBandBack) context.zoom.BandRestored();
  SettingsStore* store = context.stored.store;
  if (store == nullptr) return;
  UpgradeWizard upgrade(context.layout.Bar(), context.layout.OriginalLayout(), *store);
  if (!upgrade.IsEmpty()) context.view.ShowUpgradeWizard(upgrade);
}

}  // namespace

namespace commands {

// The dialog works on a copy: only OK puts it on the bar, and Cancel leaves
// the bar as it was.
void Customise(const LayoutCommandContext& context, CommandId) {
  CustomiseLayout layout(context.layout.Bar());
  context.view.ShowCustomise(layout);
  if (!layout.OkPressed()) return;
  const Status applied = context.toolStates.ChangeLayout([&] { return layout.Apply(); });
  if (!applied) ShowWarning(context.dialogs, applied.message());
}

void SaveLayout(const LayoutCommandContext& context, CommandId) {
  const std::optional<FileDialogResult> chosen = context.dialogs.ShowSaveDialog(
      LayoutDialog(context.layout, "Save Toolbar Layout", kSaveLayoutFlags));
  if (!chosen) return;
  if (const Status saved = context.layout.SaveFile(chosen->path); !saved) {
    ShowWarning(context.dialogs, saved.message());
  }
}

void LoadLayout(const LayoutCommandContext& context, CommandId) {
  const std::optional<FileDialogResult> chosen = context.dialogs.ShowOpenDialog(
      LayoutDialog(context.layout, "Open Toolbar Layout", kOpenLayoutFlags));
  if (!chosen) return;
  // A layout that cannot be used is reported; the current one stays.
  const Status loaded = context.toolStates.ChangeLayout([&] {
    Status read = context.layout.LoadFile(
        chosen->path, [&context](const std::string& text) { ShowWarning(context.dialogs, text); });
    if (read) BringLoadedLayoutUpToDate(context);
    return read;
  });
  if (!loaded) ShowWarning(context.dialogs, loaded.message());
}

// Nothing is asked first, and a reset to the built-in layout cannot fail.
void ResetLayout(const LayoutCommandContext& context, CommandId) {
  (void)context.toolStates.ChangeLayout([&] {
    context.layout.ResetAll();
    context.zoom.BandRestored();
    return Status::Ok();
  });
}

void AddNewMenu(const LayoutCommandContext& context, CommandId) {
  NewMenu dialog(context.layout.Bar(), context.dialogs);
  context.view.ShowNewMenu(dialog);
}

}  // namespace commands
}  // namespace morvane
