#include "shell/recovery_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace morvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFilePrefix = "morvane-";
constexpr std::string_view kRecoveryExtension = ".recovery";
constexpr std::string_view kLockExtension = ".lock";

std::string LockOf(const std::string& recoveryFile) {
  return recoveryFile.substr(0, recoveryFile.size() - kRecoveryExtension.size()) +
         std::string(kLockExtension);
}

// The process id and start time tell editors apart; the count, editors of
// one process started in the same millisecond.
std::string SessionName() {
  static std::atomic<unsigned> sessionsOfThisProcess{0};
  const auto started = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  return std::string(kFilePrefix) + std::to_string(::getpid()) + "-" +
         std::to_string(started.count()) + "-" + std::to_string(sessionsOfThisProcess++) +
         std::string(kRecoveryExtension);
}

// The descriptor of lockFile locked for this process alone, or -1 while
// another process holds it.
int TryLock(const std::string& lockFile) {
  const int descriptor =
      ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (descriptor < 0) return -1;
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    ::close(descriptor);
    return -1;
  }
  return descriptor;
}

bool IsRecoveryFile(const fs::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  std::error_code error;
  return name.starts_with(kFilePrefix) && name.ends_with(kRecoveryExtension) &&
         entry.is_regular_file(error);
}

fs::file_time_type ModifiedAt(const std::string& file) {
  std::error_code error;
  return fs::last_write_time(file, error);
}

}  // namespace

std::string RecoveryFolderFrom(const char* xdgStateHome, const char* home) {
  if (xdgStateHome != nullptr && xdgStateHome[0] == '/') {
    return std::string(xdgStateHome) + "/morvane";
  }
  if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/state/morvane";
  return {};
}

RecoveryFolder::RecoveryFolder(std::string folder)
    : folder_(std::move(folder)), ownFile_((fs::path(folder_) / SessionName()).string()) {}

RecoveryFolder::~RecoveryFolder() {
  ReleaseAdopted();
  if (ownLock_ >= 0) ::close(ownLock_);
}

Status RecoveryFolder::Claim() {
  if (ownLock_ >= 0) return Status::Ok();
  std::error_code error;
  if (fs::create_directories(folder_, error)) {
    fs::permissions(folder_, fs::perms::owner_all, error);
  }
  if (error) return Failure{"Cannot create the folder " + folder_ + ": " + error.message() + "."};
  ownLock_ = TryLock(LockOf(ownFile_));
  if (ownLock_ < 0) {
    return Failure{"Cannot lock " + LockOf(ownFile_) + ": " + std::strerror(errno) + "."};
  }
  return Status::Ok();
}

void RecoveryFolder::RemoveOwnFile() { ::unlink(ownFile_.c_str()); }

// The lock goes only after the file: a lock file removed under a running
// editor's recovery file would make that file look abandoned.
void RecoveryFolder::ReleaseOwnLock() {
  if (ownLock_ < 0) return;
  ::unlink(LockOf(ownFile_).c_str());
  ::close(ownLock_);
  ownLock_ = -1;
}

std::vector<std::string> RecoveryFolder::AdoptOrphanedFiles() {
  std::vector<std::string> orphans;
  std::error_code error;
  for (fs::directory_iterator entry(folder_, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string file = entry->path().string();
    if (file == ownFile_ || adoptedLocks_.contains(file) || !IsRecoveryFile(*entry)) continue;
    const int lock = TryLock(LockOf(file));
    if (lock < 0) continue;
    adoptedLocks_[file] = lock;
    orphans.push_back(file);
  }
  std::ranges::sort(orphans, [](const std::string& left, const std::string& right) {
    return ModifiedAt(left) > ModifiedAt(right);
  });
  return orphans;
}

void RecoveryFolder::RemoveAdopted(const std::string& file) {
  const auto adopted = adoptedLocks_.find(file);
  if (adopted == adoptedLocks_.end()) return;
  ::unlink(file.c_str());
  ::unlink(LockOf(file).c_str());
  ::close(adopted->second);
  adoptedLocks_.erase(adopted);
}

void RecoveryFolder::ReleaseAdopted() {
  for (const auto& [file, lock] : adoptedLocks_) ::close(lock);
  adoptedLocks_.clear();
}

}  // namespace morvane
