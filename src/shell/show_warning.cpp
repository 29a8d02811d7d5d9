/*
 * Builds a one-button warning request from the text and the program title and hands it to the
 * dialogs port.
 */
#include "shell/show_warning.h"

#include <string>

#include "document/document_commands.h"

namespace morvane {

void ShowWarning(UserDialogs& dialogs, std::string_view text) {
  dialogs.ShowMessage(
      {std::string(text), std::string(kProgramTitle), MessageIcon::Warning, MessageButtons::Ok, 1});
}

}  // namespace morvane
