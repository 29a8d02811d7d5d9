#include "shell/context_help.h"

namespace morvane {
namespace {

constexpr std::string_view kSelectItemForHelp = "Select item to get help on";

}  // namespace

void ContextHelp::EnterWhatsThisMode() {
  whatsThisActive_ = true;
  view_.EnterWhatsThisMode();
  events_.ProcessPendingEvents();
}

void ContextHelp::ShowToolHelp(std::string_view key) {
  const int32_t contextId = bar_.HelpContextId(key);
  if (contextId != 0) view_.ShowPopupHelp(contextId);
}

void ContextHelp::ToolHover(std::string_view key) {
  if (popupHelpShowing_) {
    showStatus_(kSelectItemForHelp);
    return;
  }
  showStatus_(bar_.Description(key));
  if (!whatsThisActive_) return;
  const Tool* tool = bar_.FindTool(key);
  if (tool != nullptr && !tool->OpensBand.empty()) {
    popupHelpShowing_ = true;
    view_.ShowBandAsPopupMenu(tool->OpensBand);
    popupHelpShowing_ = false;
    return;
  }
  ShowToolHelp(key);
}

}  // namespace morvane
