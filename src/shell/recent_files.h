// RecentFiles: the last three files opened, as the File menu shows them,
// kept in the "History" section of the settings between runs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ports/settings_store.h"

namespace morvane {

// What the menu tool of one position shows.
struct RecentFileTool {
  std::string Caption;      // "&1 " and the file name or shortened path
  std::string Description;  // the full path, for the status bar
  bool Visible = false;     // hidden until the position is filled
};

class RecentFiles {
 public:
  static constexpr int kMaxEntries = 3;

  // Adds path as the newest entry, dropping the oldest when the list is
  // full; an empty path or one already listed changes nothing.
  void AddRecentFile(std::string_view path);

  // Oldest first; position 1 is Entries()[0].
  const std::vector<std::string>& Entries() const { return entries_; }
  // The path at 1-based position, or "" when the position is empty.
  std::string PathAt(int position) const;
  // The tools of positions 1 to 3, in order.
  const std::array<RecentFileTool, kMaxEntries>& Tools() const { return tools_; }
  // Grows whenever a tool's caption, description or visibility changes,
  // so the menu knows when to refresh.
  uint64_t ChangeCount() const { return changeCount_; }

 private:
  void SetTool(int index, std::string_view path, bool shortened);

  std::vector<std::string> entries_;
  std::array<RecentFileTool, kMaxEntries> tools_;
  uint64_t changeCount_ = 0;
};

// Adds the stored entries "1", "2" and "3" in this order; empty ones are
// skipped.
void LoadRecentFiles(const SettingsStore& store, RecentFiles& recentFiles);
// Writes every position the list holds; the keys of missing positions keep
// what they held.
void SaveRecentFiles(SettingsStore& store, const RecentFiles& recentFiles);

}  // namespace morvane
