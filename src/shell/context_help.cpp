/*
 * Tracks What's This mode and sends tool-hover text to the status bar through the showStatus_
 * callback; in that mode a hover on a tool that opens a band shows the band, and any other hover
 * shows the tool's pop-up help.
 */
#include "shell/context_help.h"

namespace morvane {
namespace {

constexpr std::string_view kSelectItemForHelp = "Select item to get help on";

}  // namespace

void ContextHelp::EnterWhatsThisMode() {
  whatsThisActive_ = true;
  window_.EnterWhatsThisMode();
  events_.ProcessPendingEvents();
}

void ContextHelp::ShowToolHelp(std::string_view key, HelpWindow& over) {
  const int32_t contextId = bar_.HelpContextId(key);
  // A context id of 0 means the tool has no topic, so nothing is shown.
  if (contextId != 0) over.ShowPopupHelp(contextId);
}

void ContextHelp::ToolHover(std::string_view key) {
  // While a band is up as a help menu, hovers only show the prompt; they get no description and no
  // nested help.
  if (popupHelpShowing_) {
    showStatus_(kSelectItemForHelp);
    return;
  }
  showStatus_(describe_ ? describe_(key) : bar_.Description(key));
  if (!whatsThisActive_) return;
  const Tool* tool = bar_.FindTool(key);
  if (showBand_ && tool != nullptr && !tool->OpensBand.empty()) {
    // The flag is set only while showBand_ runs, so hovers arriving during that call take the
    // branch above.
    popupHelpShowing_ = true;
    showBand_(tool->OpensBand);
    popupHelpShowing_ = false;
    return;
  }
  ShowToolHelp(key);
}

}  // namespace morvane
