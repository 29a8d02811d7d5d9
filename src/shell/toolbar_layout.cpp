/*
 * Owns the command bar built from the built-in layout, plus a copy of its layout captured at
 * start-up, and moves layouts between the bar and layout files. LoadSaved and Save use the default
 * file in the chosen folder, while LoadFile and SaveFile use a path the user picks. Resets and
 * BringUpToDate restore bands from the captured copy. A failed LoadSaved also falls back to that
 * copy, so CaptureOriginalLayout has to run before it for the fallback to mean anything.
 */
#include "shell/toolbar_layout.h"

#include <system_error>
#include <vector>

#include "shell/built_in_layout.h"
#include "shell/commands/command_table.h"
#include "shell/layout_file.h"
#include "support/file_io.h"

namespace morvane {
namespace {

constexpr std::string_view kDefaultLayoutFile = "Default.lyt";
constexpr std::string_view kLayoutLoadFailed =
    "The normal saved layout file could not be loaded.  This may either be because the file has "
    "been corrupted, or because your version of ActBar.ocx is not 1,0,6,4.  Please download it "
    "from ";
constexpr std::string_view kToolbarControlAddress = "https://morvane.example.org/toolbars/";
constexpr std::string_view kUnknownToolsLoaded =
    "The saved toolbar layout holds tools this version of Morvane does not know; they do "
    "nothing: ";

// The keys of the layout's tools that no command runs (menu titles a user
// made open their bands and are not commands).
std::vector<std::string> UnknownToolKeys(const CommandBar& bar) {
  std::vector<std::string> unknown;
  for (const Tool& tool : bar.Tools()) {
    // Menu titles are skipped; any other tool whose key the command table does not find counts as
    // unknown.
    if (tool.Style == ToolStyle::MenuTitle || FindCommand(tool.Key) != nullptr) continue;
    unknown.push_back(tool.Key);
  }
  return unknown;
}

}  // namespace

ToolbarLayout::ToolbarLayout() : bar_(MakeBuiltInCommandBar()) {
  ApplyHelpContextTable(bar_);
}

void ToolbarLayout::LoadSaved(const Warn& warn) {
  // An empty folder means no saved layout: nothing loads and nothing is reported.
  if (folder_.empty()) return;
  const std::filesystem::path path = folder_ / kDefaultLayoutFile;
  if (!FileExists(path.string())) return;
  Expected<CommandBarLayout> layout = LoadLayoutFile(path.string());
  // A file that fails to read and a layout the bar refuses both take the warning path below.
  if (layout && bar_.RestoreLayout(*layout)) {
    ReportUnknownTools(warn);
    return;
  }
  warn(std::string(kLayoutLoadFailed) + std::string(kToolbarControlAddress));
  (void)bar_.RestoreLayout(originalLayout_);
}

void ToolbarLayout::ReportUnknownTools(const Warn& warn) const {
  const std::vector<std::string> unknown = UnknownToolKeys(bar_);
  if (unknown.empty()) return;
  std::string list;
  // Joins the keys with ", ", so "A" then "B" gives "A, B", and the message then ends with a full
  // stop.
  for (const std::string& key : unknown) list += (list.empty() ? "" : ", ") + key;
  warn(std::string(kUnknownToolsLoaded) + list + ".");
}

void ToolbarLayout::BringUpToDate() {
  // Only a missing Zoom band is restored, so an existing one keeps the user's changes. The rename
  // runs only when the old name is present.
  if (bar_.FindBand("Zoom") == nullptr) (void)bar_.RestoreBand(originalLayout_, "Zoom");
  if (bar_.FindBand("Navigation Bar") != nullptr) (void)bar_.RenameBand("Navigation Bar", "Edit Bar");
}

Status ToolbarLayout::Save() const {
  if (folder_.empty()) return Status::Ok();
  std::error_code ignored;
  // An error creating the folder is discarded, and the save is attempted regardless.
  std::filesystem::create_directories(folder_, ignored);
  return SaveLayoutFile(bar_.CaptureLayout(), (folder_ / kDefaultLayoutFile).string());
}

Status ToolbarLayout::LoadFile(const std::string& path, const Warn& warn) {
  Expected<CommandBarLayout> layout = LoadLayoutFile(path);
  if (!layout) return layout.failure();
  // A file that reads but that the bar refuses fails with the bar's message, prefixed with the
  // path.
  if (Status restored = bar_.RestoreLayout(*layout); !restored) {
    return Failure{"Unable to use the layout " + path + ": " + restored.message()};
  }
  ReportUnknownTools(warn);
  return Status::Ok();
}

Status ToolbarLayout::SaveFile(const std::string& path) const {
  return SaveLayoutFile(bar_.CaptureLayout(), path);
}

// True when the bar currently has no band named "Zoom".
bool ToolbarLayout::BringsZoomBandBack() const { return bar_.FindBand("Zoom") == nullptr; }

void ToolbarLayout::ResetAll() { (void)bar_.RestoreLayout(originalLayout_); }

void ToolbarLayout::ResetBand(std::string_view name) {
  (void)bar_.RestoreBand(originalLayout_, name);
}

void ToolbarLayout::BandClosed(std::string_view name) {
  // Any band other than "MenuBar" stays closed; the menu bar is made visible again at once.
  if (name == "MenuBar") bar_.SetBandVisible(name, true);
}

void ToolbarLayout::SetBandToolsEnabled(std::string_view bandName, bool enabled) {
  const Band* band = bar_.FindBand(bandName);
  if (band == nullptr) return;
  // A copy: enabling a tool tells the view, which may read the bands again.
  const std::vector<std::string> keys = band->ToolKeys;
  for (const std::string& key : keys) bar_.SetEnabled(key, enabled);
}

}  // namespace morvane
