/*
 * Copies the recent-file list's tools onto the History1 to History3 commands of the command bar,
 * and refreshes them after each addition.
 */
#include "shell/recent_file_tools.h"

#include "shell/commands/command_table.h"

namespace morvane {
namespace {

// Entry i of this table names the command for the recent files' tool i.
constexpr CommandId kRecentFileTools[RecentFiles::kMaxEntries] = {
    CommandId::History1, CommandId::History2, CommandId::History3};

}  // namespace

void RecentFileTools::Show() {
  for (size_t index = 0; index < RecentFiles::kMaxEntries; ++index) {
    const RecentFileTool& tool = recent_.Tools()[index];
    const std::string_view key = KeyOf(kRecentFileTools[index]);
    bar_.SetCaption(key, tool.Caption);
    bar_.SetDescription(key, tool.Description);
    bar_.SetVisible(key, tool.Visible);
  }
}

void RecentFileTools::AddRecentFile(const std::string& path) {
  recent_.AddRecentFile(path);
  Show();
}

}  // namespace morvane
