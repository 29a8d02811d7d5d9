#include "shell/recent_files.h"

#include <algorithm>

#include "shapefiles/path_helpers.h"
#include "shell/editor_settings.h"
#include "support/number_text.h"

namespace morvane {
namespace {

constexpr int kShortenedPathLength = 30;

// The menu takes "&" as the mark of the access letter: doubled, it shows
// as itself.
std::string WithAmpersandsDoubled(std::string_view text) {
  std::string doubled;
  doubled.reserve(text.size() + static_cast<size_t>(std::count(text.begin(), text.end(), '&')));
  for (char character : text) {
    doubled.push_back(character);
    if (character == '&') doubled.push_back('&');
  }
  return doubled;
}

// "&1 ", "&2 " or "&3 " for the tool at index 0, 1 or 2.
std::string CaptionPrefix(int index) {
  std::string prefix = "&";
  AppendInteger(prefix, index + 1);
  prefix.push_back(' ');
  return prefix;
}

}  // namespace

void RecentFiles::SetTool(int index, std::string_view path, bool shortened) {
  RecentFileTool& tool = tools_[static_cast<size_t>(index)];
  const std::string pathText =
      shortened ? ShortenPath(path, kShortenedPathLength) : FileNameOf(path);
  tool.Caption = CaptionPrefix(index) + WithAmpersandsDoubled(pathText);
  tool.Description = std::string(path);
  tool.Visible = true;
}

void RecentFiles::AddRecentFile(std::string_view path) {
  if (path.empty()) return;
  if (std::find(entries_.begin(), entries_.end(), path) != entries_.end()) return;
  const std::string folder = FolderOf(path);
  const bool full = entries_.size() == kMaxEntries;
  if (full) entries_.erase(entries_.begin());

  // Entries in another folder than the new one show their path, so two
  // files of the same name stay apart. While the list grows, an entry in
  // the new file's folder keeps the caption it had.
  for (size_t index = 0; index < entries_.size(); ++index) {
    const bool otherFolder = FolderOf(entries_[index]) != folder;
    if (full || otherFolder) SetTool(static_cast<int>(index), entries_[index], otherFolder);
  }
  entries_.emplace_back(path);
  SetTool(static_cast<int>(entries_.size()) - 1, path, false);
  ++changeCount_;
}

std::string RecentFiles::PathAt(int position) const {
  if (position < 1 || position > static_cast<int>(entries_.size())) return "";
  return entries_[static_cast<size_t>(position - 1)];
}

void LoadRecentFiles(const SettingsStore& store, RecentFiles& recentFiles) {
  for (int position = 1; position <= RecentFiles::kMaxEntries; ++position) {
    recentFiles.AddRecentFile(store.ReadSetting(kHistorySection, FormatInteger(position), ""));
  }
}

void SaveRecentFiles(SettingsStore& store, const RecentFiles& recentFiles) {
  for (int position = 1; position <= static_cast<int>(recentFiles.Entries().size()); ++position) {
    store.WriteSetting(kHistorySection, FormatInteger(position), recentFiles.PathAt(position));
  }
}

}  // namespace morvane
