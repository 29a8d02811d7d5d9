// The Toolbars menu's commands: customising the bands, saving and loading
// layout files, putting the whole layout back, and adding menus.
#include "shell/commands/command_handlers.h"
#include "shell/main_win.h"
#include "shell/new_menu.h"
#include "shell/customise_layout.h"
#include "shell/upgrade_wizard.h"

namespace morvane {
namespace {

constexpr std::string_view kLayoutFilter = "Layout Files (*.lyt)|*.lyt|All Files(*.*)|*.*";
constexpr std::string_view kLayoutExtension = ".lyt";
constexpr long kSaveLayoutFlags = 2099206;
constexpr long kOpenLayoutFlags = 2101252;

FileDialogRequest LayoutDialog(const MainWin& win, std::string_view title, long flags) {
  FileDialogRequest request;
  request.title = title;
  request.filter = kLayoutFilter;
  request.defaultExtension = kLayoutExtension;
  request.initialFolder = win.Layout().Folder().string();
  request.flags = flags;
  return request;
}

// The zoom band comes back to a layout that lacks it, "Navigation Bar" is
// the "Edit Bar", and the bands that lack this version's commands may be
// reset.
void BringLoadedLayoutUpToDate(MainWin& win) {
  const bool zoomBandBack = win.Layout().BringsZoomBandBack();
  win.Layout().BringUpToDate();
  if (zoomBandBack) win.Zoom().BandRestored();
  SettingsStore* store = win.Stored().store;
  if (store == nullptr) return;
  UpgradeWizard upgrade(win.Bar(), win.Layout().OriginalLayout(), *store);
  if (!upgrade.IsEmpty()) win.View().ShowUpgradeWizard(upgrade);
}

}  // namespace

namespace commands {

// The dialog works on a copy: only OK puts it on the bar, and Cancel leaves
// the bar as it was.
void Customise(const LegacyCommandContext& context, CommandId) {
  MainWin& win = context.win;
  CustomiseLayout layout(win.Bar());
  win.View().ShowCustomise(layout);
  if (!layout.OkPressed()) return;
  const Status applied = win.States().ChangeLayout([&] { return layout.Apply(); });
  if (!applied) win.ShowWarning(applied.message());
}

void SaveLayout(const LegacyCommandContext& context, CommandId) {
  MainWin& win = context.win;
  const std::optional<FileDialogResult> chosen =
      win.Dialogs().ShowSaveDialog(LayoutDialog(win, "Save Toolbar Layout", kSaveLayoutFlags));
  if (!chosen) return;
  if (const Status saved = win.Layout().SaveFile(chosen->path); !saved) {
    win.ShowWarning(saved.message());
  }
}

void LoadLayout(const LegacyCommandContext& context, CommandId) {
  MainWin& win = context.win;
  const std::optional<FileDialogResult> chosen =
      win.Dialogs().ShowOpenDialog(LayoutDialog(win, "Open Toolbar Layout", kOpenLayoutFlags));
  if (!chosen) return;
  // A layout that cannot be used is reported; the current one stays.
  const Status loaded = win.States().ChangeLayout([&] {
    Status read = win.Layout().LoadFile(
        chosen->path, [&win](const std::string& text) { win.ShowWarning(text); });
    if (read) BringLoadedLayoutUpToDate(win);
    return read;
  });
  if (!loaded) win.ShowWarning(loaded.message());
}

// Nothing is asked first, and a reset to the built-in layout cannot fail.
void ResetLayout(const LegacyCommandContext& context, CommandId) {
  MainWin& win = context.win;
  (void)win.States().ChangeLayout([&] {
    win.Layout().ResetAll();
    win.Zoom().BandRestored();
    return Status::Ok();
  });
}

void AddNewMenu(const LegacyCommandContext& context, CommandId) {
  MainWin& win = context.win;
  NewMenu dialog(win.Bar(), win.Dialogs());
  win.View().ShowNewMenu(dialog);
}

}  // namespace commands
}  // namespace morvane
