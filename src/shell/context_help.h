// ContextHelp: What's This mode and the status-bar descriptions of the
// tools under the pointer, for the editor's window and the tracer's alike.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ports/event_pump.h"
#include "shell/command_bar.h"
#include "shell/help_window.h"

namespace morvane {

class ContextHelp {
 public:
  using ShowStatus = std::function<void(std::string_view text)>;
  // Shows a menu title's band as a pop-up menu, for help on its items.
  using ShowBand = std::function<void(std::string_view band)>;
  // The status-bar text of a tool under the pointer.
  using Describe = std::function<std::string(std::string_view key)>;

  // Only a window whose menu titles open their bands passes showBand; without
  // describe, a tool is described by its tool's description.
  ContextHelp(const CommandBar& bar, HelpWindow& window, EventPump& events, ShowStatus showStatus,
              ShowBand showBand, Describe describe = nullptr)
      : bar_(bar),
        window_(window),
        events_(events),
        showStatus_(std::move(showStatus)),
        showBand_(std::move(showBand)),
        describe_(std::move(describe)) {}

  // While What's This mode is on, tool clicks and hovers show help instead.
  bool WhatsThisActive() const { return whatsThisActive_; }
  void EnterWhatsThisMode();
  // The platform's context-help mode has ended.
  void WhatsThisModeEnded() { whatsThisActive_ = false; }

  // The pop-up topic of the tool, if it has one, over the given window.
  void ShowToolHelp(std::string_view key, HelpWindow& over);
  void ShowToolHelp(std::string_view key) { ShowToolHelp(key, window_); }
  // The pointer is over a tool: its description goes to the status bar; in
  // What's This mode a menu title shows its band as a pop-up menu, any other
  // tool its help.
  void ToolHover(std::string_view key);
  void ToolLeave() { showStatus_(""); }

 private:
  const CommandBar& bar_;
  HelpWindow& window_;
  EventPump& events_;
  ShowStatus showStatus_;
  ShowBand showBand_;
  Describe describe_;
  bool whatsThisActive_ = false;
  // A band is shown as a pop-up menu for What's This help.
  bool popupHelpShowing_ = false;
};

}  // namespace morvane
