#include "ostrane_window.h"

#include <QApplication>
#include <QIcon>

#include "animator/qt/frm_animator_view.h"
#include "platform/qt/display_opening.h"
#include "platform/qt/event_pump_qt.h"
#include "platform/qt/user_dialogs_qt.h"

namespace morvane {

int RunOstraneWindow(int argc, char** argv) {
  DisplayOpening opening("ostrane");
  QApplication application(argc, argv);
  opening.Done();
  QApplication::setApplicationName(QStringLiteral("Ostrane"));
  // The desktop shows the window under its menu entry, with its icon.
  QApplication::setDesktopFileName(QStringLiteral("ostrane"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("ostrane")));
  QtUserDialogs dialogs;
  QtEventPump events;
  frmAnimatorView window(dialogs, events);
  window.show();
  // Closing the window ends the program.
  return QApplication::exec();
}

}  // namespace morvane
