// QtDesktopShell: links and documents opened by the desktop's own handlers
// through QDesktopServices.
#pragma once

#include "ports/desktop_shell.h"

namespace morvane {

class QtDesktopShell : public DesktopShell {
 public:
  bool Open(std::string_view link) override;
};

}  // namespace morvane
