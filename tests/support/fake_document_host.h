// A DocumentHost that records what the commands asked of the main window.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "document/document_host.h"

namespace morvane::testing {

class FakeDocumentHost : public DocumentHost {
 public:
  std::string caption;
  int redraws = 0;
  int backgroundClears = 0;
  std::map<std::string, bool, std::less<>> toolEnabled;
  int saveRequests = 0;
  std::function<bool()> onSave = [] { return true; };

  void SetCaption(std::string_view text) override { caption = text; }
  void ClearBackground() override { ++backgroundClears; }
  void Redraw() override { ++redraws; }
  void SetToolEnabled(std::string_view key, bool enabled) override {
    toolEnabled[std::string(key)] = enabled;
  }
  bool SaveShape() override {
    ++saveRequests;
    return onSave();
  }
};

}  // namespace morvane::testing
