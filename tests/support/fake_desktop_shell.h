// A DesktopShell that records every link it is asked to open and opens them
// only while canOpen is set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ports/desktop_shell.h"

namespace morvane::testing {

class FakeDesktopShell : public DesktopShell {
 public:
  bool canOpen = true;
  std::vector<std::string> opened;

  bool Open(std::string_view link) override {
    opened.emplace_back(link);
    return canOpen;
  }
};

}  // namespace morvane::testing
