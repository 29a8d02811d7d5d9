#include "shell/recovery_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

// A regular file of this user's, never a link: what another user planted, or
// a link to a file elsewhere, is never read as a recovery file.
bool IsOwnRegularFile(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         status.st_uid == ::geteuid();
}

bool IsRecoveryFile(const fs::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  return name.starts_with(kFilePrefix) && name.ends_with(kRecoveryExtension) &&
         IsOwnRegularFile(entry.path().string());
}

enum class MissingFolder { Create, Leave };

std::string SystemError(int error) { return std::strerror(error); }

// What path, opened as descriptor without following a link, must be: of the
// type wanted, this user's, and open to no one else (tightened to
// privateMode when it is wider). Closes descriptor.
Status MakePrivate(int descriptor, const std::string& path, mode_t type, std::string_view notType,
                   mode_t privateMode) {
  struct stat status {};
  Status result = Status::Ok();
  if (::fstat(descriptor, &status) != 0 || (status.st_mode & S_IFMT) != type) {
    result = Failure{path + std::string(notType)};
  } else if (status.st_uid != ::geteuid()) {
    result = Failure{path + " belongs to another user."};
  } else if ((status.st_mode & 077) != 0 && ::fchmod(descriptor, privateMode) != 0) {
    result = Failure{"Cannot make " + path + " private: " + SystemError(errno) + "."};
  }
  ::close(descriptor);
  return result;
}

// The folder, checked through a descriptor that does not follow a link:
// a folder of this user's, private to them (tightened when it exists with
// wider rights). A link at its name is refused, so no copy is read or
// written where the link points.
Status MakeFolderPrivate(const std::string& folder, MissingFolder missing) {
  if (missing == MissingFolder::Create) {
    std::error_code ignored;
    fs::create_directories(fs::path(folder).parent_path(), ignored);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      return Failure{"Cannot create the folder " + folder + ": " + SystemError(errno) + "."};
    }
  }
  struct stat status {};
  if (::lstat(folder.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
    return Failure{folder + " is a symbolic link."};
  }
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) {
    return Failure{"Cannot create the folder " + folder + ": " + SystemError(errno) + "."};
  }
  return MakePrivate(descriptor, folder, S_IFDIR, " is not a folder.", 0700);
}

// The recovery file as the atomic writer may replace it: a regular file of
// this user's, readable by no one else, never a link (the writer would write
// through one). Created empty when missing, so the copy written over it
// keeps its private mode.
Status MakeFilePrivate(const std::string& file) {
  const int descriptor =
      ::open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (descriptor < 0) {
    if (errno == ELOOP) return Failure{file + " is a symbolic link."};
    return Failure{"Cannot create " + file + ": " + SystemError(errno) + "."};
  }
  return MakePrivate(descriptor, file, S_IFREG, " is not a regular file.", 0600);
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

// The folder is checked at each copy, not once: it may have been replaced
// since the last.
Status RecoveryFolder::PrepareOwnFile() {
  if (Status folder = MakeFolderPrivate(folder_, MissingFolder::Create); !folder) return folder;
  if (ownLock_ < 0) ownLock_ = TryLock(LockOf(ownFile_));
  if (ownLock_ < 0) {
    return Failure{"Cannot lock " + LockOf(ownFile_) + ": " + SystemError(errno) + "."};
  }
  return MakeFilePrivate(ownFile_);
}

void RecoveryFolder::RemoveOwnFile() {
  // Never through a link put at the folder's name since.
  if (MakeFolderPrivate(folder_, MissingFolder::Leave)) ::unlink(ownFile_.c_str());
}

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
  // A missing folder holds nothing; a link or a folder of another user's is
  // not read.
  if (!MakeFolderPrivate(folder_, MissingFolder::Leave)) return orphans;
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
