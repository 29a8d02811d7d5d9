// Morvane, the shape editor: its main window over the editor's core.
#include <QApplication>
#include <QIcon>
#include <QStandardPaths>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/delay_timer_qt.h"
#include "platform/qt/display_opening.h"
#include "platform/qt/event_pump_qt.h"
#include "platform/qt/qsettings_store.h"
#include "platform/qt/user_dialogs_qt.h"
#include "shell/command_line.h"
#include "shell/qt/main_win_view_qt.h"
#include "shell/recovery_folder.h"
#include "support/program_errors.h"
#include "tracer_window/qt/trace_edge_form_view.h"

namespace {

// The user's state folder; without a home, the application's data folder.
std::string RecoveryFolder() {
  std::string folder =
      morvane::RecoveryFolderFrom(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  if (!folder.empty()) return folder;
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString() +
         "/recovery";
}

int RunEditor(int argc, char* argv[]) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // Help and version answer on the terminal, without a window or a display.
  const morvane::CommandLine line = morvane::ParseCommandLine(arguments);
  if (line.ShowHelp || line.ShowVersion) {
    std::cout << (line.ShowHelp ? morvane::CommandLineUsage() : morvane::VersionLine());
    return 0;
  }
  morvane::DisplayOpening opening("morvane");
  QApplication application(argc, argv);
  opening.Done();
  QApplication::setApplicationName("Morvane");
  // The desktop shows the window under its menu entry, with its icon.
  QApplication::setDesktopFileName(QStringLiteral("morvane"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("morvane")));
  morvane::QtUserDialogs dialogs;
  morvane::QtEventPump events;
  morvane::QSettingsStore settings;
  morvane::MainWinViewQt window(dialogs, events);
  morvane::MainWin& win = window.Win();
  morvane::TracerWindowOpener tracer(win, &window);
  window.SetEdgeTracerOpener([&tracer] { tracer.ShowOrRaise(); });
  // Saved layouts live in the user's data folder: the program's own is not writable.
  win.Layout().SetFolder(
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
  win.EnableCrashRecovery(std::make_unique<morvane::QtDelayTimer>(), RecoveryFolder());
  // Loading shows the window when the editor is ready for it.
  // Qt has taken its own options (such as -platform) out of argv by now.
  win.Load(settings, std::vector<std::string>(argv + 1, argv + argc));
  return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  return morvane::RunReportingFailures("morvane", [&] { return RunEditor(argc, argv); });
}
