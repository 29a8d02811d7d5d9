/*
 * Keeps the command bar's tools and bands. Tools live in tools_ in layout order, and toolIndex_
 * maps each key to its position, so every path that adds or reorders tools must update or rebuild
 * that index. Band names compare without regard to ASCII letter case; tool keys compare exactly.
 * Each reported change bumps revision_ and tells the observer. A tool field change passes the
 * tool's key, while structural and band changes pass an empty key.
 */
#include "shell/command_bar.h"

#include <algorithm>
#include <unordered_set>

namespace morvane {
namespace {

// Only ASCII A to Z are folded, so name comparison does not depend on the locale.
char LowerCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerCaseText(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), LowerCase);
  return lower;
}

// Every band lookup uses this, so "Toolbar" and "TOOLBAR" name the same band.
bool SameName(std::string_view left, std::string_view right) {
  return left.size() == right.size() &&
         std::equal(left.begin(), left.end(), right.begin(),
                    [](char a, char b) { return LowerCase(a) == LowerCase(b); });
}

Failure NoSuchBand(std::string_view name) {
  return Failure{"There is no band named \"" + std::string(name) + "\"."};
}

}  // namespace

// Keys are checked before bands, because each band's keys are validated against the full key set;
// the first problem found is the one returned. Band names are lowered here so that duplicates
// match the way FindBand compares them.
Status CheckLayout(const CommandBarLayout& layout) {
  std::unordered_set<std::string> keys;
  for (const Tool& tool : layout.Tools) {
    if (tool.Key.empty()) return Failure{"A tool has an empty key."};
    if (!keys.insert(tool.Key).second) {
      return Failure{"The tool key \"" + tool.Key + "\" appears twice."};
    }
  }
  std::unordered_set<std::string> names;
  for (const Band& band : layout.Bands) {
    if (band.Name.empty()) return Failure{"A band has an empty name."};
    if (!names.insert(LowerCaseText(band.Name)).second) {
      return Failure{"The band name \"" + band.Name + "\" appears twice."};
    }
    for (const std::string& key : band.ToolKeys) {
      if (!keys.contains(key)) {
        return Failure{"The band \"" + band.Name + "\" shows the unknown tool \"" + key + "\"."};
      }
    }
  }
  return Status::Ok();
}

const Tool* CommandBar::FindTool(std::string_view key) const {
  auto found = toolIndex_.find(std::string(key));
  // The returned pointer points into tools_ and becomes invalid when tools_ grows or is replaced.
  return found == toolIndex_.end() ? nullptr : &tools_[found->second];
}

Tool* CommandBar::MutableTool(std::string_view key) {
  // Shares the const lookup, so the two lookups cannot disagree.
  return const_cast<Tool*>(static_cast<const CommandBar*>(this)->FindTool(key));
}

Status CommandBar::AddTool(Tool tool) {
  if (tool.Key.empty()) return Failure{"A tool needs a key."};
  if (FindTool(tool.Key) != nullptr) {
    return Failure{"There is already a tool with the key \"" + tool.Key + "\"."};
  }
  std::string key = tool.Key;
  // The index entry is made first, at the position the tool is about to take, so key and index
  // agree after the push.
  toolIndex_.emplace(key, tools_.size());
  tools_.push_back(std::move(tool));
  // An added tool is reported with an empty key, as a structural change rather than a field
  // change.
  Changed("");
  return Status::Ok();
}

int32_t CommandBar::LargestToolId() const {
  // The search starts at 0, so an empty bar, or one whose ids are all negative, gives 0.
  int32_t largest = 0;
  for (const Tool& tool : tools_) largest = std::max(largest, tool.Id);
  return largest;
}

bool CommandBar::Enabled(std::string_view key) const {
  const Tool* tool = FindTool(key);
  // An unknown key reads as disabled; the other getters likewise give false, empty text or 0.
  return tool != nullptr && tool->Enabled;
}

bool CommandBar::Checked(std::string_view key) const {
  const Tool* tool = FindTool(key);
  return tool != nullptr && tool->Checked;
}

bool CommandBar::Visible(std::string_view key) const {
  const Tool* tool = FindTool(key);
  return tool != nullptr && tool->Visible;
}

std::string CommandBar::Caption(std::string_view key) const {
  const Tool* tool = FindTool(key);
  return tool == nullptr ? std::string() : tool->Caption;
}

std::string CommandBar::Description(std::string_view key) const {
  const Tool* tool = FindTool(key);
  return tool == nullptr ? std::string() : tool->Description;
}

int32_t CommandBar::HelpContextId(std::string_view key) const {
  const Tool* tool = FindTool(key);
  return tool == nullptr ? 0 : tool->HelpContextId;
}

// Applies change to the tool of key and reports it only when a field moved,
// so views are not told of writes that change nothing.
template <typename Change>
bool CommandBar::ChangeTool(std::string_view key, Change change) {
  Tool* tool = MutableTool(key);
  if (tool == nullptr) return false;
  // The whole tool is copied for the comparison, which relies on Tool having ==.
  Tool before = *tool;
  change(*tool);
  if (!(before == *tool)) Changed(tool->Key);
  return true;
}

bool CommandBar::SetEnabled(std::string_view key, bool enabled) {
  return ChangeTool(key, [&](Tool& tool) { tool.Enabled = enabled; });
}

bool CommandBar::SetChecked(std::string_view key, bool checked) {
  return ChangeTool(key, [&](Tool& tool) { tool.Checked = checked; });
}

bool CommandBar::SetVisible(std::string_view key, bool visible) {
  return ChangeTool(key, [&](Tool& tool) { tool.Visible = visible; });
}

bool CommandBar::SetCaption(std::string_view key, std::string caption) {
  return ChangeTool(key, [&](Tool& tool) { tool.Caption = std::move(caption); });
}

bool CommandBar::SetDescription(std::string_view key, std::string description) {
  return ChangeTool(key, [&](Tool& tool) { tool.Description = std::move(description); });
}

bool CommandBar::SetHelpContextId(std::string_view key, int32_t helpContextId) {
  return ChangeTool(key, [&](Tool& tool) { tool.HelpContextId = helpContextId; });
}

bool CommandBar::SetText(std::string_view key, std::string text) {
  return ChangeTool(key, [&](Tool& tool) { tool.Text = std::move(text); });
}

bool CommandBar::SetItems(std::string_view key, std::vector<std::string> items) {
  return ChangeTool(key, [&](Tool& tool) {
    tool.Items = std::move(items);
    // A selection past the end of the new list drops to -1. A selection still in range is kept,
    // even if it now names a different item.
    if (tool.SelectedIndex >= static_cast<int>(tool.Items.size())) tool.SelectedIndex = -1;
  });
}

bool CommandBar::SetSelectedIndex(std::string_view key, int index) {
  return ChangeTool(key, [&](Tool& tool) {
    bool inRange = index >= 0 && index < static_cast<int>(tool.Items.size());
    // Any out-of-range value, including a negative one, stores -1 for nothing selected; for
    // example, index 3 on a three-item list gives -1.
    tool.SelectedIndex = inRange ? index : -1;
  });
}

bool CommandBar::SetPicture(std::string_view key, std::string picture) {
  return ChangeTool(key, [&](Tool& tool) { tool.Picture = std::move(picture); });
}

bool CommandBar::SetOpensBand(std::string_view key, std::string bandName) {
  return ChangeTool(key, [&](Tool& tool) { tool.OpensBand = std::move(bandName); });
}

const Band* CommandBar::FindBand(std::string_view name) const {
  for (const Band& band : bands_) {
    if (SameName(band.Name, name)) return &band;
  }
  return nullptr;
}

Band* CommandBar::MutableBand(std::string_view name) {
  return const_cast<Band*>(static_cast<const CommandBar*>(this)->FindBand(name));
}

bool CommandBar::BandHasTool(std::string_view bandName, std::string_view key) const {
  const Band* band = FindBand(bandName);
  return band != nullptr &&
         std::find(band->ToolKeys.begin(), band->ToolKeys.end(), key) != band->ToolKeys.end();
}

bool CommandBar::SetBandVisible(std::string_view name, bool visible) {
  Band* band = MutableBand(name);
  if (band == nullptr) return false;
  // When the band already has that visibility, this returns true without notifying.
  if (band->Visible == visible) return true;
  band->Visible = visible;
  Changed("");
  return true;
}

// Stops at the first key that has no tool, so the caller's message names that key.
bool CommandBar::MissingKey(const std::vector<std::string>& keys, std::string* missing) const {
  for (const std::string& key : keys) {
    if (FindTool(key) != nullptr) continue;
    *missing = key;
    return true;
  }
  return false;
}

Status CommandBar::AddBand(Band band) {
  if (band.Name.empty()) return Failure{"A band needs a name."};
  if (FindBand(band.Name) != nullptr) {
    return Failure{"There is already a band named \"" + band.Name + "\"."};
  }
  std::string missing;
  if (MissingKey(band.ToolKeys, &missing)) {
    return Failure{"There is no tool with the key \"" + missing + "\"."};
  }
  bands_.push_back(std::move(band));
  Changed("");
  return Status::Ok();
}

Status CommandBar::RenameBand(std::string_view name, std::string newName) {
  Band* band = MutableBand(name);
  if (band == nullptr) return NoSuchBand(name);
  if (newName.empty()) return Failure{"A band needs a name."};
  const Band* other = FindBand(newName);
  // Renaming a band to its own name, even in a different case, is allowed, because other is then
  // the band itself.
  if (other != nullptr && other != band) {
    return Failure{"There is already a band named \"" + newName + "\"."};
  }
  band->Name = std::move(newName);
  Changed("");
  return Status::Ok();
}

Status CommandBar::SetBandTools(std::string_view name, std::vector<std::string> keys) {
  Band* band = MutableBand(name);
  if (band == nullptr) return NoSuchBand(name);
  std::string missing;
  if (MissingKey(keys, &missing)) {
    return Failure{"There is no tool with the key \"" + missing + "\"."};
  }
  band->ToolKeys = std::move(keys);
  Changed("");
  return Status::Ok();
}

CommandBarLayout CommandBar::CaptureLayout() const { return CommandBarLayout{tools_, bands_}; }

Status CommandBar::RestoreLayout(const CommandBarLayout& layout) {
  // Validation comes first, so a bad layout leaves the bar untouched.
  if (Status sound = CheckLayout(layout); !sound) return sound;
  std::vector<Tool> tools;
  tools.reserve(layout.Tools.size());
  for (const Tool& saved : layout.Tools) {
    const Tool* current = FindTool(saved.Key);
    // A tool the bar already has keeps its current state and takes only its position from the
    // layout. Tools missing from the layout are dropped.
    tools.push_back(current != nullptr ? *current : saved);
  }
  tools_ = std::move(tools);
  bands_ = layout.Bands;
  // The tools were rebuilt in a new order, so every index entry must be recomputed.
  Reindex();
  Changed("");
  return Status::Ok();
}

Status CommandBar::RestoreBand(const CommandBarLayout& layout, std::string_view name) {
  if (Status sound = CheckLayout(layout); !sound) return sound;
  auto saved = std::find_if(layout.Bands.begin(), layout.Bands.end(),
                            [&](const Band& band) { return SameName(band.Name, name); });
  if (saved == layout.Bands.end()) return NoSuchBand(name);
  std::unordered_set<std::string> onBand(saved->ToolKeys.begin(), saved->ToolKeys.end());
  for (const Tool& tool : layout.Tools) {
    // Only tools on the restored band that the bar lacks are added; tools the bar already has keep
    // their current state.
    if (!onBand.contains(tool.Key) || FindTool(tool.Key) != nullptr) continue;
    toolIndex_.emplace(tool.Key, tools_.size());
    tools_.push_back(tool);
  }
  Band* current = MutableBand(name);
  // A band that exists is replaced in place and keeps its position among the bands; otherwise the
  // saved band is appended.
  if (current != nullptr) {
    *current = *saved;
  } else {
    bands_.push_back(*saved);
  }
  Changed("");
  return Status::Ok();
}

void CommandBar::Reindex() {
  toolIndex_.clear();
  // emplace keeps the first position for a key. When this runs from RestoreLayout, CheckLayout has
  // already ruled out duplicates.
  for (size_t index = 0; index < tools_.size(); ++index) toolIndex_.emplace(tools_[index].Key, index);
}

void CommandBar::Changed(std::string key) {
  // revision_ counts every reported change, even when no observer is set.
  ++revision_;
  if (observer_) observer_(CommandBarChange{std::move(key)});
}

}  // namespace morvane
