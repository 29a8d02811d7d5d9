// HelpWindow: what context help asks of the window it serves, the editor's
// or the tracer's.
#pragma once

#include <cstdint>

namespace morvane {

class HelpWindow {
 public:
  virtual ~HelpWindow() = default;
  // Puts the window into the platform's context-help mode; the window reports
  // the end of the mode to its core, which passes it to ContextHelp.
  virtual void EnterWhatsThisMode() = 0;
  // The help file's pop-up topic of a help context id, over this window.
  virtual void ShowPopupHelp(int32_t contextId) = 0;
};

}  // namespace morvane
