// UpgradeWizard: the layout-upgrade check, which lists the toolbars and menus
// of an older layout that lack this version's commands and resets the ones
// the user picks to their built-in arrangement.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ports/settings_store.h"
#include "shell/command_bar.h"

namespace morvane {

inline constexpr std::string_view kUpgradeCaption = "Morvane Upgrade";
inline constexpr std::string_view kUpgradeText =
    "This version of Morvane contains commands the previous version did not.  As this layout was "
    "created in an older version the new commands will not appear in it.  In order to make these "
    "new commands available the toolbar or menu on which they reside by default must be reset to "
    "its default configuration.  Listed below are all the affected toolbars and menus, together "
    "which which new commands are missing from them.  Select those which you want to reset, then "
    "press Upgrade.";
inline constexpr std::string_view kUpgradeDontAskCaption = "Don't ask me about these again.";
inline constexpr std::string_view kUpgradeButtonCaption = "&Upgrade";
inline constexpr std::string_view kUpgradeCancelCaption = "Cancel";

// A new command that an entry's toolbar or menu lacks; it cannot be marked.
struct UpgradeChild {
  std::string Key;
  std::string Text;
};

// A toolbar or menu (Key as in the "Upgrade" settings section) that lacks
// the commands of its children.
struct UpgradeEntry {
  std::string Key;
  std::string Text;
  std::vector<UpgradeChild> Children;
  bool Marked = true;  // reset on "&Upgrade"
  bool Expanded = true;
};

class UpgradeWizard {
 public:
  // Looks for this version's commands in bar's master tool list and lists
  // the toolbars and menus that lack them, unless the user declined them for
  // good in store. Restores come from originalLayout. All three must outlive
  // the wizard.
  UpgradeWizard(CommandBar& bar, const CommandBarLayout& originalLayout, SettingsStore& store);

  const std::vector<UpgradeEntry>& Entries() const { return entries_; }
  // Nothing to offer: the dialog closes without being seen.
  bool IsEmpty() const { return entries_.empty(); }

  // Marks or unmarks the entry at index; an index past the entries does nothing.
  void ToggleEntry(size_t index);
  // "&Upgrade": resets every marked entry's band and adds its new commands;
  // with dontAskAgain, never offers the unmarked ones again.
  void Upgrade(bool dontAskAgain);
  // Whether "&Upgrade" ran (Cancel changes nothing).
  bool Upgraded() const { return upgraded_; }

 private:
  void AddEntry(std::string_view key, std::string_view text, std::vector<UpgradeChild> children);
  void ResetEntry(std::string_view key);

  CommandBar& bar_;
  const CommandBarLayout& originalLayout_;
  SettingsStore& store_;
  std::vector<UpgradeEntry> entries_;
  bool upgraded_ = false;
};

}  // namespace morvane
