// QtUserDialogs: the core's message boxes and open/save dialogs shown as
// QMessageBox and QFileDialog.
#pragma once

#include <QStringList>
#include <string_view>

#include "ports/user_dialogs.h"

namespace morvane {

// "Name|pattern|Name|pattern" as Qt's name filters "Name (patterns)", the
// patterns of an entry separated by ";" (a trailing ";" ignored).
QStringList QtNameFilters(std::string_view filter);

// The dialogs open over the application's active window.
class QtUserDialogs : public UserDialogs {
 public:
  MessageAnswer ShowMessage(const MessageRequest& request) override;
  std::optional<FileDialogResult> ShowSaveDialog(const FileDialogRequest& request) override;
  std::optional<FileDialogResult> ShowOpenDialog(const FileDialogRequest& request) override;
  Colour ChooseColour(Colour initial) override;
};

}  // namespace morvane
