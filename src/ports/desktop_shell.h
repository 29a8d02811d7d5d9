// DesktopShell: the desktop's own handler for documents and links (web
// pages, e-mail addresses), asked to open one.
#pragma once

#include <string_view>

namespace morvane {

class DesktopShell {
 public:
  virtual ~DesktopShell() = default;
  // False when the desktop has no program that opens link.
  virtual bool Open(std::string_view link) = 0;
};

}  // namespace morvane
