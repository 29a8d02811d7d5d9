// ContextHelp: What's This mode and the status-bar descriptions of the
// tools under the pointer.
#pragma once

#include <functional>
#include <string_view>

#include "ports/event_pump.h"
#include "shell/command_bar.h"
#include "shell/main_win_view.h"

namespace morvane {

class ContextHelp {
 public:
  using ShowStatus = std::function<void(std::string_view text)>;

  ContextHelp(const CommandBar& bar, MainWinView& view, EventPump& events, ShowStatus showStatus)
      : bar_(bar), view_(view), events_(events), showStatus_(std::move(showStatus)) {}

  // While What's This mode is on, tool clicks and hovers show help instead.
  bool WhatsThisActive() const { return whatsThisActive_; }
  void EnterWhatsThisMode();
  // The platform's context-help mode has ended.
  void WhatsThisModeEnded() { whatsThisActive_ = false; }

  // The pop-up topic of the tool, if it has one.
  void ShowToolHelp(std::string_view key);
  // The pointer is over a tool: its description goes to the status bar; in
  // What's This mode a menu title shows its band as a pop-up menu, any other
  // tool its help.
  void ToolHover(std::string_view key);
  void ToolLeave() { showStatus_(""); }

 private:
  const CommandBar& bar_;
  MainWinView& view_;
  EventPump& events_;
  ShowStatus showStatus_;
  bool whatsThisActive_ = false;
  // A band is shown as a pop-up menu for What's This help.
  bool popupHelpShowing_ = false;
};

}  // namespace morvane
