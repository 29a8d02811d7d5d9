// The main window's help: the help file, What's This mode, the tips, the
// bands as pop-up menus for help, and the toolbars' context menu with its
// resets.
#include <QApplication>
#include <QCursor>
#include <QMenu>

#include "platform/qt/qt_text.h"
#include "platform/qt/desktop_shell_qt.h"
#include "shell/qt/about_form_view.h"
#include "shell/qt/main_win_view_qt.h"
#include "shell/qt/tip_of_the_day_view.h"

namespace morvane {

// Opens the help file's contents page through the viewer the window owns; the viewer reads and
// parses the file on first use.
void MainWinViewQt::ShowHelpContents() { help_.ShowContents(); }

void MainWinViewQt::ShowAboutBox() {
  // The shell lives only for the modal exec() call below, which returns once the about box closes.
  QtDesktopShell shell;
  AboutFormView(shell, this).exec();
}

void MainWinViewQt::Beep() { QApplication::beep(); }

void MainWinViewQt::ShowPopupHelp(int32_t contextId) { help_.ShowPopup(contextId); }

void MainWinViewQt::EnterWhatsThisMode() { contextHelp_.Enter(); }

void MainWinViewQt::ShowTipOfTheDay(SettingsStore& store, bool askedFor) {
  morvane::ShowTipOfTheDay(this, store, askedFor);
}

void MainWinViewQt::ShowBandAsPopupMenu(std::string_view bandName) {
  QMenu menu(this);
  // The popup starts with no bands being opened, so FillMenu's guard against a band opening itself
  // begins with an empty path.
  std::vector<std::string> opening;
  FillMenu(menu, std::string(bandName), opening);
  // The menu is a local that exec() shows modally at the pointer, so it is destroyed as soon as
  // the user picks or dismisses.
  menu.exec(QCursor::pos());
}

QMenu* MainWinViewQt::createPopupMenu() {
  QMenu* menu = QMainWindow::createPopupMenu();
  // The base class gives null when it has no toolbar or dock toggles to list; a fresh menu still
  // carries the resets.
  if (menu == nullptr) menu = new QMenu(this);
  QMenu* resets = menu->addMenu(tr("Reset Toolbar"));
  for (const Band& band : win_->Bar().Bands()) {
    if (band.Kind != BandKind::Toolbar) continue;
    // The lambda keeps its own copy of the name and holds no reference into the bar's band list.
    const std::string name = band.Name;
    // A toolbar with an empty caption is listed by its band name instead.
    resets->addAction(ToQString(band.Caption.empty() ? band.Name : band.Caption), this,
                      [this, name] { win_->BandReset(name); });
  }
  return menu;
}

}  // namespace morvane
