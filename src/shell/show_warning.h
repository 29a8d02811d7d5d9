// The editor's warning: the text in a message box titled with the program's
// name, with the warning icon and an OK button.
#pragma once

#include <string_view>

#include "ports/user_dialogs.h"

namespace morvane {

void ShowWarning(UserDialogs& dialogs, std::string_view text);

}  // namespace morvane
