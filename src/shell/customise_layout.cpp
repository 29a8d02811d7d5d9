/*
 * Lets the Customise dialog edit a working copy of a command bar's layout and put it on the bar
 * only through Apply. The constructor captures the bar's layout into working_; each edit checks
 * the band, index and key against that copy, then either hands a changed key list to
 * working_.SetBandTools or rewrites a captured layout and restores it. The band taken as the menu
 * bar, by kind or by name, cannot be renamed, deleted or hidden. A new pop-up menu band gets a
 * title tool at the end of the menu bar, and Apply copies each title's OpensBand across after
 * restoring.
 */
#include "shell/customise_layout.h"

#include <algorithm>
#include <iterator>

namespace morvane {
namespace {

// A band with this name counts as the menu bar even if its kind differs.
constexpr std::string_view kMenuBarName = "MenuBar";
constexpr std::string_view kMenuCategory = "Menus";
// New menu titles take ids above every tool's, as added menus always have.
constexpr int32_t kNewToolIdStep = 10;

bool Contains(const std::vector<std::string>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// True for an empty string or one of spaces and tabs only; "\n" is not blank.
bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t") == std::string::npos;
}

// The position in the message is 1-based: index 0 reads as position 1.
Failure NoToolAt(const Band& band, size_t index) {
  return Failure{"The band \"" + band.Name + "\" has no tool at position " +
                 std::to_string(index + 1) + "."};
}

Failure AlreadyShown(const Band& band, std::string_view key) {
  return Failure{"The band \"" + band.Name + "\" already shows the tool \"" + std::string(key) +
                 "\"."};
}

// A position past the end appends: with three keys, position 10 puts the key fourth.
void InsertAt(std::vector<std::string>& keys, size_t position, std::string key) {
  keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(std::min(position, keys.size())),
              std::move(key));
}

}  // namespace

CustomiseLayout::CustomiseLayout(CommandBar& bar) : bar_(bar) {
  // The bar's own layout is sound: it was restored or built through checks.
  (void)working_.RestoreLayout(bar.CaptureLayout());
}

// Categories come in the order each first appears among the tools, with keys in tool order: tools
// A (File), B (Edit) and C (File) give File [A, C] and then Edit [B].
std::vector<ToolCategory> CustomiseLayout::Categories() const {
  std::vector<ToolCategory> categories;
  for (const Tool& tool : working_.Tools()) {
    auto found = std::find_if(categories.begin(), categories.end(),
                              [&](const ToolCategory& category) {
                                return category.Name == tool.Category;
                              });
    if (found == categories.end()) {
      categories.push_back({tool.Category, {}});
      found = std::prev(categories.end());
    }
    found->Keys.push_back(tool.Key);
  }
  return categories;
}

// The pointer comparison matches the very band that FindBand returns by name, not just any band
// with an equal name.
bool CustomiseLayout::IsMenuBar(const Band& band) const {
  return band.Kind == BandKind::MenuBar || working_.FindBand(kMenuBarName) == &band;
}

Expected<const Band*> CustomiseLayout::ExistingBand(std::string_view name) const {
  const Band* band = working_.FindBand(name);
  if (band == nullptr) return Failure{"There is no band named \"" + std::string(name) + "\"."};
  return band;
}

Status CustomiseLayout::MoveTool(std::string_view fromBand, size_t fromIndex,
                                 std::string_view toBand, size_t toIndex) {
  Expected<const Band*> from = ExistingBand(fromBand);
  if (!from) return from.failure();
  Expected<const Band*> to = ExistingBand(toBand);
  if (!to) return to.failure();
  // The tool is erased before it is inserted, so in the same band toIndex counts positions after
  // removal: moving index 0 of [a, b, c] to 2 gives [b, c, a].
  std::vector<std::string> fromKeys = (*from)->ToolKeys;
  if (fromIndex >= fromKeys.size()) return NoToolAt(**from, fromIndex);
  std::string key = fromKeys[fromIndex];
  fromKeys.erase(fromKeys.begin() + static_cast<std::ptrdiff_t>(fromIndex));
  // No duplicate check is needed here because the key was just taken out of this band.
  if (*from == *to) {
    InsertAt(fromKeys, toIndex, std::move(key));
    return working_.SetBandTools(fromBand, std::move(fromKeys));
  }
  std::vector<std::string> toKeys = (*to)->ToolKeys;
  // This fails before anything is set, so both bands stay as they were.
  if (Contains(toKeys, key)) return AlreadyShown(**to, key);
  InsertAt(toKeys, toIndex, std::move(key));
  // Both bands' keys are in the master list: neither change can fail.
  const std::string toName = (*to)->Name;
  (void)working_.SetBandTools(fromBand, std::move(fromKeys));
  return working_.SetBandTools(toName, std::move(toKeys));
}

Status CustomiseLayout::AddTool(std::string_view bandName, std::string_view key,
                                size_t position) {
  Expected<const Band*> band = ExistingBand(bandName);
  if (!band) return band.failure();
  // The key must already be in the master tool list; a band only refers to tools.
  if (working_.FindTool(key) == nullptr) {
    return Failure{"There is no tool with the key \"" + std::string(key) + "\"."};
  }
  std::vector<std::string> keys = (*band)->ToolKeys;
  if (Contains(keys, key)) return AlreadyShown(**band, key);
  InsertAt(keys, position, std::string(key));
  return working_.SetBandTools(bandName, std::move(keys));
}

// Only the band's reference goes; the tool stays in the master list.
Status CustomiseLayout::RemoveTool(std::string_view bandName, size_t index) {
  Expected<const Band*> band = ExistingBand(bandName);
  if (!band) return band.failure();
  std::vector<std::string> keys = (*band)->ToolKeys;
  if (index >= keys.size()) return NoToolAt(**band, index);
  keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(index));
  return working_.SetBandTools(bandName, std::move(keys));
}

Status CustomiseLayout::CreateBand(const std::string& name, BandKind kind) {
  if (kind == BandKind::MenuBar) return Failure{"The window has only one menu bar."};
  if (IsBlank(name)) return Failure{"A band needs a name."};
  if (Status added = working_.AddBand(Band{name, name, kind, true, {}}); !added) return added;
  // A pop-up menu band is unreachable without a title, so one is added at once.
  if (kind == BandKind::PopupMenu) return AddMenuTitle(name);
  return Status::Ok();
}

// A menu is reached through its title: the new one goes at the end of the
// menu bar, named and captioned as the menu.
Status CustomiseLayout::AddMenuTitle(const std::string& bandName) {
  Tool title;
  title.Key = UnusedToolKey(bandName);
  // For example, a largest id of 250 gives the title 260.
  title.Id = working_.LargestToolId() + kNewToolIdStep;
  title.Caption = bandName;
  title.ToolTipText = bandName + " menu";
  title.Category = std::string(kMenuCategory);
  title.Style = ToolStyle::MenuTitle;
  title.OpensBand = bandName;
  const std::string key = title.Key;
  if (Status added = working_.AddTool(std::move(title)); !added) return added;
  const auto menuBar = std::find_if(working_.Bands().begin(), working_.Bands().end(),
                                    [&](const Band& band) { return IsMenuBar(band); });
  // Without a menu bar the title exists in the tool list but shows nowhere, and that still counts
  // as success.
  if (menuBar == working_.Bands().end()) return Status::Ok();
  std::vector<std::string> keys = menuBar->ToolKeys;
  keys.push_back(key);
  return working_.SetBandTools(menuBar->Name, std::move(keys));
}

// Appends 1, 2 and so on until the key is free: if "Shapes" is taken, "Shapes1" is tried next.
std::string CustomiseLayout::UnusedToolKey(const std::string& wanted) const {
  std::string key = wanted;
  for (int suffix = 1; working_.FindTool(key) != nullptr; ++suffix) {
    key = wanted + std::to_string(suffix);
  }
  return key;
}

// Titles are matched by the band their OpensBand resolves to, not by comparing strings.
std::vector<std::string> CustomiseLayout::TitlesOpening(const Band& band) const {
  std::vector<std::string> titles;
  for (const Tool& tool : working_.Tools()) {
    if (tool.Style == ToolStyle::MenuTitle && working_.FindBand(tool.OpensBand) == &band) {
      titles.push_back(tool.Key);
    }
  }
  return titles;
}

Status CustomiseLayout::RenameBand(std::string_view name, const std::string& newName) {
  Expected<const Band*> band = ExistingBand(name);
  if (!band) return band.failure();
  if (IsMenuBar(**band)) return Failure{"The menu bar cannot be renamed."};
  if (IsBlank(newName)) return Failure{"A band needs a name."};
  // Titles are gathered before the rename because afterwards their OpensBand no longer resolves to
  // the band.
  const std::vector<std::string> titles = TitlesOpening(**band);
  if (Status renamed = working_.RenameBand(name, newName); !renamed) return renamed;
  for (const std::string& key : titles) working_.SetOpensBand(key, newName);
  // The caption is changed through a capture and restore round trip; the new caption follows the
  // new name.
  CommandBarLayout layout = working_.CaptureLayout();
  for (Band& each : layout.Bands) {
    if (each.Name == newName) each.Caption = newName;
  }
  return working_.RestoreLayout(layout);
}

// The band and every title opening it go, both from the tool list and from each band's keys; tools
// that were only shown on the deleted band stay in the master list.
Status CustomiseLayout::DeleteBand(std::string_view name) {
  Expected<const Band*> band = ExistingBand(name);
  if (!band) return band.failure();
  if (IsMenuBar(**band)) return Failure{"The menu bar cannot be deleted."};
  const std::vector<std::string> titles = TitlesOpening(**band);
  const Band* deleted = *band;
  CommandBarLayout layout = working_.CaptureLayout();
  std::erase_if(layout.Bands, [&](const Band& each) { return each.Name == deleted->Name; });
  std::erase_if(layout.Tools, [&](const Tool& tool) { return Contains(titles, tool.Key); });
  for (Band& each : layout.Bands) {
    std::erase_if(each.ToolKeys, [&](const std::string& key) { return Contains(titles, key); });
  }
  return working_.RestoreLayout(layout);
}

Status CustomiseLayout::SetBandVisible(std::string_view name, bool visible) {
  Expected<const Band*> band = ExistingBand(name);
  if (!band) return band.failure();
  // Hiding the menu bar is refused, but showing it is allowed.
  if (IsMenuBar(**band) && !visible) return Failure{"The menu bar is always shown."};
  working_.SetBandVisible(name, visible);
  return Status::Ok();
}

Status CustomiseLayout::Apply() const {
  // A failed restore returns before the titles are touched.
  if (Status restored = bar_.RestoreLayout(working_.CaptureLayout()); !restored) return restored;
  // A restore keeps the bar's own tool records: menu titles learn the names
  // their renamed bands have now.
  for (const Tool& tool : working_.Tools()) {
    if (tool.Style == ToolStyle::MenuTitle) bar_.SetOpensBand(tool.Key, tool.OpensBand);
  }
  return Status::Ok();
}

}  // namespace morvane
