// Morvane, the shape editor: its main window over the editor's core.
#include <QApplication>

#include "shell/qt/event_pump_qt.h"
#include "shell/qt/main_win_view_qt.h"
#include "shell/qt/user_dialogs_qt.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Morvane");
  morvane::QtUserDialogs dialogs;
  morvane::QtEventPump events;
  morvane::MainWinViewQt window(dialogs, events);
  window.show();
  if (argc > 1) window.Win().OpenFromCommand(argv[1]);
  return QApplication::exec();
}
