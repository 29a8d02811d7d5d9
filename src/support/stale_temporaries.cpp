/*
 * Tidies one folder in two passes: it lists the pair-save records and the temporaries named with a
 * writer's process id, finishes each record's save, then unlinks the temporaries whose writer is
 * gone, sparing every name that a record which stays still uses. Records are finished before any
 * temporary goes, because their steps rename and remove those very temporaries.
 */
#include "support/stale_temporaries.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "support/pair_save_record.h"
#include "support/target_names.h"
#include "support/temporary_file.h"

namespace morvane {
namespace {

// Counts only a regular file, never a link, owned by the effective user, whose writer's process is
// no longer running.
bool IsStale(const std::string& path, pid_t writer) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
         !IsRunning(writer);
}

}  // namespace

void TidyFolder(const std::string& folder) {
  DIR* entries = ::opendir(folder.c_str());
  if (!entries) return;
  std::vector<std::string> records;
  std::vector<std::pair<std::string, pid_t>> temporaries;
  while (const dirent* entry = ::readdir(entries)) {
    if (IsPairSaveRecordName(entry->d_name)) records.push_back(folder + "/" + entry->d_name);
    if (const std::optional<pid_t> writer = WriterOfTemporary(entry->d_name)) {
      temporaries.emplace_back(entry->d_name, *writer);
    }
  }
  ::closedir(entries);
  // The temporaries of a record that stays are its files; they stay too.
  std::set<std::string> needed;
  for (const std::string& record : records) {
    for (const SaveStep& step : FinishRecordedSave(record)) {
      needed.insert(PlainNameOf(step.from));
      if (step.action == SaveStep::Action::Rename) needed.insert(PlainNameOf(step.to));
    }
  }
  for (const auto& [name, writer] : temporaries) {
    const std::string path = folder + "/" + name;
    if (!needed.contains(name) && IsStale(path, writer)) ::unlink(path.c_str());
  }
}

}  // namespace morvane
