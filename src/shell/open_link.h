// OpenLink: hands a web or e-mail link to the desktop, with a message for
// the user when nothing opens it.
#pragma once

#include <string_view>

#include "ports/desktop_shell.h"
#include "support/expected.h"

namespace morvane {

// Fails with a message naming the link when the desktop cannot open it.
Status OpenLink(DesktopShell& shell, std::string_view link);

}  // namespace morvane
