#include "shell/upgrade_wizard.h"

#include <algorithm>
#include <array>

#include "shell/editor_settings.h"

namespace morvane {
namespace {

struct ChildRow {
  std::string_view key;
  std::string_view text;
};

// One look for a command of this version: the tool's enabled state is set
// whether or not the layout has it; a layout that lacks it lists the entry
// with the children (an entry listed already gains only the children).
struct CommandCheck {
  std::string_view tool;
  bool enabled;
  std::string_view entryKey;
  std::string_view entryText;
  std::array<ChildRow, 2> children;  // an empty key ends the list
};

constexpr std::array<CommandCheck, 11> kCommandChecks = {{
    {"PasteShape", false, "EditBar", "Edit Bar",
     {{{"Copy", "Copy Shape"}, {"Paste", "Paste Shape"}}}},
    {"TipOfDay", true, "HelpMenu", "Help Menu", {{{"TipOfDay", "Tip of the Day..."}, {}}}},
    {"PreviewClipped", true, "Toolbar", "Toolbar", {{{"TPreviewClipped", "Preview"}, {}}}},
    {"PreviewClipped", true, "DrawMenu", "Draw Menu", {{{"FPreviewClipped", "Preview"}, {}}}},
    {"CopyBitmap", true, "Toolbar", "Toolbar", {{{"TCopyBitmap", "Copy as Bitmap"}, {}}}},
    {"CopyBitmap", true, "ToolsMenu", "Tools Menu", {{{"MCopyBitmap", "Copy as Bitmap"}, {}}}},
    {"TryWindow", true, "Toolbar", "Toolbar", {{{"TTryWindow", "Try Window"}, {}}}},
    {"TryWindow", true, "ToolsMenu", "Tools Menu", {{{"MTryWindow", "Try Window"}, {}}}},
    {"ExportOutline", true, "FileMenu", "File Menu", {{{"FExportOutline", "Export Outline"}, {}}}},
    {"ExportCode", true, "Toolbar", "Toolbar", {{{"TExportCode", "Export Code…"}, {}}}},
    {"ExportCode", true, "FileMenu", "File Menu", {{{"FExportCode", "Export Code…"}, {}}}},
}};

// The band an entry resets; restoring it brings the tools the master list
// lacks. The shape clipboard's tools only work in edit mode, so they arrive
// disabled.
struct BandReset {
  std::string_view entryKey;
  std::string_view band;
  std::array<std::string_view, 2> disabledTools;
};

constexpr std::array<BandReset, 6> kBandResets = {{
    {"EditBar", "Edit Bar", {"PasteShape", "CopyShape"}},
    {"HelpMenu", "mnuHelp", {}},
    {"Toolbar", "Toolbar", {}},
    {"DrawMenu", "mnuDraw", {}},
    {"ToolsMenu", "mnuTools", {}},
    {"FileMenu", "mnuFile", {}},
}};

}  // namespace

UpgradeWizard::UpgradeWizard(CommandBar& bar, const CommandBarLayout& originalLayout,
                             SettingsStore& store)
    : bar_(bar), originalLayout_(originalLayout), store_(store) {
  for (const CommandCheck& check : kCommandChecks) {
    const bool missing = bar_.FindTool(check.tool) == nullptr;
    bar_.SetEnabled(check.tool, check.enabled);
    if (!missing || !ReadUpgradeOffered(store_, check.entryKey)) continue;
    std::vector<UpgradeChild> children;
    for (const ChildRow& child : check.children) {
      if (!child.key.empty()) children.push_back({std::string(child.key), std::string(child.text)});
    }
    AddEntry(check.entryKey, check.entryText, std::move(children));
  }
}

void UpgradeWizard::AddEntry(std::string_view key, std::string_view text,
                             std::vector<UpgradeChild> children) {
  auto entry = std::find_if(entries_.begin(), entries_.end(),
                            [&](const UpgradeEntry& listed) { return listed.Key == key; });
  if (entry == entries_.end()) {
    entries_.push_back({std::string(key), std::string(text), std::move(children)});
    return;
  }
  for (UpgradeChild& child : children) entry->Children.push_back(std::move(child));
}

void UpgradeWizard::ToggleEntry(size_t index) {
  if (index >= entries_.size()) return;
  entries_[index].Marked = !entries_[index].Marked;
}

void UpgradeWizard::Upgrade(bool dontAskAgain) {
  upgraded_ = true;
  for (const UpgradeEntry& entry : entries_) {
    if (entry.Marked) {
      ResetEntry(entry.Key);
    } else if (dontAskAgain) {
      DeclineUpgrade(store_, entry.Key);
    }
  }
}

void UpgradeWizard::ResetEntry(std::string_view key) {
  auto reset = std::find_if(kBandResets.begin(), kBandResets.end(),
                            [&](const BandReset& row) { return row.entryKey == key; });
  if (reset == kBandResets.end()) return;
  // A band the built-in layout cannot give back stays as it is: the
  // upgrade only repairs, it never stops the start-up.
  if (!bar_.RestoreBand(originalLayout_, reset->band)) return;
  for (std::string_view tool : reset->disabledTools) {
    if (!tool.empty()) bar_.SetEnabled(tool, false);
  }
}

}  // namespace morvane
