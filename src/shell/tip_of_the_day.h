// TipOfTheDay: the tip window's state: which tip shows, whether tips show at
// start-up, and the settings it reads when it opens and writes when it closes.
#pragma once

#include <cstdint>
#include <string_view>

#include "ports/desktop_shell.h"
#include "ports/settings_store.h"
#include "support/expected.h"

namespace morvane {

inline constexpr int32_t kTipCount = 20;

inline constexpr std::string_view kTipCaption = "Tip of the Day";
inline constexpr std::string_view kTipHeading = "Did you know...";
inline constexpr std::string_view kShowTipsCaption = "&Show Tips at Startup";
inline constexpr std::string_view kTipOkCaption = "OK";
inline constexpr std::string_view kNextTipCaption = "&Next Tip";
inline constexpr std::string_view kSuggestTipCaption = "&Suggest a Tip";
// Where "&Suggest a Tip" sends the user's suggestion.
inline constexpr std::string_view kSuggestTipLink =
    "mailto:support@morvane.example.org?subject=Suggested Tip for ZEPRA";

// The text of tip number, 1 to kTipCount.
std::string_view TipText(int32_t number);

class TipOfTheDay {
 public:
  // Set when the user asked for the window: it then shows even with tips at
  // start-up switched off.
  bool AskedFor = false;

  // Reads the check box and the tip to show from store. False when the
  // window closes at once without being shown: tips at start-up are off and
  // the user did not ask for them.
  bool Open(const SettingsStore& store);
  // Stores the check box and the tip to start with next time; run on every
  // close.
  void Close(SettingsStore& store) const;

  int32_t CurrentTip() const { return currentTip_; }
  std::string_view CurrentTipText() const { return TipText(currentTip_); }
  bool ShowTipsAtStartup() const { return showTipsAtStartup_; }
  void SetShowTipsAtStartup(bool show) { showTipsAtStartup_ = show; }

  // "&Next Tip": the following tip, the first again after the last.
  void NextTip();
  // "&Suggest a Tip": an e-mail to the support address; fails with a message
  // to show when the desktop cannot open it.
  Status SuggestTip(DesktopShell& shell) const;

 private:
  int32_t currentTip_ = 1;
  bool showTipsAtStartup_ = true;
};

}  // namespace morvane
