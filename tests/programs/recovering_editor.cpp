// An editor for the crash-recovery test: the editor's own window, dialogs
// and timer, recovering into the folder of its first argument. It opens the
// shape file of its second argument, draws a rectangle onto it and runs
// until the test kills it.
#include <QApplication>
#include <memory>
#include <string>

#include "platform/qt/delay_timer_qt.h"
#include "platform/qt/event_pump_qt.h"
#include "platform/qt/user_dialogs_qt.h"
#include "shell/memory_settings_store.h"
#include "shell/qt/main_win_view_qt.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 3) return 2;
  morvane::QtUserDialogs dialogs;
  morvane::QtEventPump events;
  morvane::MemorySettingsStore settings;
  morvane::MainWinViewQt window(dialogs, events);
  morvane::MainWin& win = window.Win();
  win.EnableCrashRecovery(std::make_unique<morvane::QtDelayTimer>(), argv[1]);
  win.Load(settings, {"/NoTipWindow", argv[2]});
  using morvane::KeyModifiers;
  using morvane::MouseButton;
  for (const double at : {5.0, 25.0}) {
    win.MouseMove({MouseButton::None, KeyModifiers::None, at, at});
    win.MouseDown({MouseButton::Left, KeyModifiers::None, at, at});
    win.MouseUp({MouseButton::Left, KeyModifiers::None, at, at});
  }
  return QApplication::exec();
}
