// An editor for the crash-recovery tests: the editor's own window, dialogs,
// timer and settings file, recovering into the folder of its first argument
// and keeping its settings in the file of its second. It opens the shape
// file of its third argument, starts a new shape when the fourth is "new",
// draws a rectangle, shows shapes outlined and runs until the test kills it.
#include <QApplication>
#include <memory>
#include <string>

#include "platform/qt/delay_timer_qt.h"
#include "platform/qt/event_pump_qt.h"
#include "platform/qt/qsettings_store.h"
#include "platform/qt/user_dialogs_qt.h"
#include "shell/qt/main_win_view_qt.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 4 && argc != 5) return 2;
  morvane::QtUserDialogs dialogs;
  morvane::QtEventPump events;
  morvane::QSettingsStore settings(argv[2]);
  morvane::MainWinViewQt window(dialogs, events);
  morvane::MainWin& win = window.Win();
  win.EnableCrashRecovery(std::make_unique<morvane::QtDelayTimer>(), argv[1]);
  win.Load(settings, {"/NoTipWindow", argv[3]});
  // The opened shape is saved: New asks nothing.
  if (argc == 5 && std::string(argv[4]) == "new") win.RunCommand("New");
  using morvane::KeyModifiers;
  using morvane::MouseButton;
  for (const double at : {5.0, 25.0}) {
    win.MouseMove({MouseButton::None, KeyModifiers::None, at, at});
    win.MouseDown({MouseButton::Left, KeyModifiers::None, at, at});
    win.MouseUp({MouseButton::Left, KeyModifiers::None, at, at});
  }
  win.RunCommand("OutlinedShapes");
  return QApplication::exec();
}
