// The Toolbars menu's layout commands: saving and loading layout files and
// putting the whole layout back.
#include "shell/commands/command_handlers.h"
#include "shell/main_win.h"
#include "shell/new_menu.h"
#include "shell/program_tool_states.h"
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
  request.initialFolder = const_cast<MainWin&>(win).Layout().Folder().string();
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
  if (win.Store() == nullptr) return;
  UpgradeWizard upgrade(win.Bar(), win.Layout().OriginalLayout(), *win.Store());
  if (!upgrade.IsEmpty()) win.View().ShowUpgradeWizard(upgrade);
}

}  // namespace

namespace commands {

void SaveLayout(MainWin& win, CommandId) {
  const std::optional<FileDialogResult> chosen =
      win.Dialogs().ShowSaveDialog(LayoutDialog(win, "Save Toolbar Layout", kSaveLayoutFlags));
  if (!chosen) return;
  if (const Status saved = win.Layout().SaveFile(chosen->path); !saved) {
    win.ShowWarning(saved.message());
  }
}

void LoadLayout(MainWin& win, CommandId) {
  const std::optional<FileDialogResult> chosen =
      win.Dialogs().ShowOpenDialog(LayoutDialog(win, "Open Toolbar Layout", kOpenLayoutFlags));
  if (!chosen) return;
  // A layout that cannot be used is reported; the current one stays.
  if (const Status loaded = win.Layout().LoadFile(chosen->path); !loaded) {
    win.ShowWarning(loaded.message());
    return;
  }
  BringLoadedLayoutUpToDate(win);
  ShowProgramToolStates(win);
}

// Nothing is asked first.
void ResetLayout(MainWin& win, CommandId) {
  win.Layout().ResetAll();
  win.Zoom().BandRestored();
  ShowProgramToolStates(win);
}

void AddNewMenu(MainWin& win, CommandId) {
  NewMenu dialog(win.Bar(), win.Dialogs());
  win.View().ShowNewMenu(dialog);
}

}  // namespace commands
}  // namespace morvane
