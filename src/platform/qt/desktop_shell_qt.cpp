#include "platform/qt/desktop_shell_qt.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/qt/qt_text.h"

namespace morvane {

bool QtDesktopShell::Open(std::string_view link) {
  // Tolerant parsing encodes the spaces of a mail subject.
  return QDesktopServices::openUrl(QUrl(ToQString(link), QUrl::TolerantMode));
}

}  // namespace morvane
