#include "support/temporary_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <random>
#include <utility>

#include "support/file_io.h"
#include "support/target_names.h"

namespace morvane {
namespace {

// A few random characters after the writer's id make a name that fits
// whatever the target's name is and is never one the user chose (as
// "FORM.tmp" could be).
constexpr size_t kTemporaryRandomCharacters = 10;
constexpr int kTemporaryNameAttempts = 100;
constexpr std::string_view kNameCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Permissions for a new file: the usual ones under the current umask.
mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

Status CloseWritten(int descriptor, const std::string& target, Status status) {
  if (::close(descriptor) != 0 && status.ok()) return WriteFailure(target, errno);
  return status;
}

}  // namespace

Failure WriteFailure(const std::string& path, int error) {
  return Failure{"Unable to write " + path + ": " + std::strerror(error) + "."};
}

std::string FreshTemporaryName() {
  thread_local std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, kNameCharacters.size() - 1);
  std::string name = std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-";
  for (size_t count = 0; count < kTemporaryRandomCharacters; ++count) {
    name.push_back(kNameCharacters[pick(generator)]);
  }
  return name;
}

std::optional<pid_t> WriterOfTemporary(std::string_view plainName) {
  if (!plainName.starts_with(kTemporaryPrefix)) return std::nullopt;
  plainName.remove_prefix(kTemporaryPrefix.size());
  pid_t writer = 0;
  const auto [end, error] =
      std::from_chars(plainName.data(), plainName.data() + plainName.size(), writer);
  const std::string_view rest(end, plainName.data() + plainName.size() - end);
  if (error != std::errc() || writer <= 0 || !rest.starts_with('-') ||
      rest.size() != 1 + kTemporaryRandomCharacters ||
      rest.find_first_not_of(kNameCharacters, 1) != std::string_view::npos) {
    return std::nullopt;
  }
  return writer;
}

bool IsRunning(pid_t process) { return ::kill(process, 0) == 0 || errno == EPERM; }

int LinkUnnamedFile(int descriptor, const std::string& path) {
  const std::string handle = "/proc/self/fd/" + std::to_string(descriptor);
  return ::linkat(AT_FDCWD, handle.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
}

Status WriteDurably(int descriptor, const std::string& path, const std::string& bytes) {
  if (Status written = WriteAllBytes(descriptor, path, bytes); !written) return written;
  if (::fsync(descriptor) != 0) return WriteFailure(path, errno);
  return Status::Ok();
}

TemporaryFile::TemporaryFile(std::string target, std::optional<struct stat> replaced)
    : target_(std::move(target)), replaced_(std::move(replaced)) {}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : target_(std::move(other.target_)),
      replaced_(std::move(other.replaced_)),
      path_(std::move(other.path_)),
      unnamed_(std::exchange(other.unnamed_, -1)) {
  other.path_.clear();
}

TemporaryFile::~TemporaryFile() {
  if (unnamed_ >= 0) ::close(unnamed_);
  if (!path_.empty()) ::unlink(path_.c_str());
}

Status TemporaryFile::Write(const std::string& bytes) {
  const int unnamed =
      ::open(FolderOfTarget(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (unnamed < 0) return WriteNamed(bytes);
  unnamed_ = unnamed;
  return WriteContents(unnamed_, bytes);
}

Status TemporaryFile::Name(const std::string& bytes) {
  if (unnamed_ < 0) return Status::Ok();
  const int linked = ClaimFreshName(
      [this](const std::string& name) { return LinkUnnamedFile(unnamed_, name); });
  const int error = errno;
  Status closed = CloseWritten(std::exchange(unnamed_, -1), target_, Status::Ok());
  if (linked != 0 && error != EEXIST) return WriteNamed(bytes);
  if (linked != 0) return WriteFailure(target_, error);
  return closed;
}

Status TemporaryFile::HoldFileAtTarget() {
  const int linked = ClaimFreshName(
      [this](const std::string& name) { return ::link(target_.c_str(), name.c_str()); });
  if (linked == 0) return Status::Ok();
  Expected<std::string> old = ReadWholeFile(target_);
  if (!old) return old.failure();
  return WriteNamed(*old);
}

Status TemporaryFile::RenameIntoPlace() {
  if (::rename(path_.c_str(), target_.c_str()) != 0) return WriteFailure(target_, errno);
  path_.clear();
  return Status::Ok();
}

// The owner and group go first: changing them clears the set-id bits the
// mode may restore. A process that may not give the file away (not root,
// or not in the group) leaves it its own.
Status TemporaryFile::WriteContents(int descriptor, const std::string& bytes) {
  if (replaced_ && ::fchown(descriptor, replaced_->st_uid, replaced_->st_gid) != 0 &&
      errno != EPERM) {
    return WriteFailure(target_, errno);
  }
  const mode_t mode = replaced_ ? replaced_->st_mode & 07777 : NewFileMode();
  if (::fchmod(descriptor, mode) != 0) return WriteFailure(target_, errno);
  return WriteDurably(descriptor, target_, bytes);
}

Status TemporaryFile::WriteNamed(const std::string& bytes) {
  const int descriptor = ClaimFreshName([](const std::string& name) {
    return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  });
  if (descriptor < 0) return WriteFailure(target_, errno);
  return CloseWritten(descriptor, target_, WriteContents(descriptor, bytes));
}

// Tries fresh names until create succeeds (it fails with EEXIST on a name
// that is taken, never opening what is there, link or not); create's
// result, or -1 with errno set.
template <typename Create>
int TemporaryFile::ClaimFreshName(Create create) {
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    std::string candidate = PathBeside(target_, FreshTemporaryName());
    const int result = create(candidate);
    if (result >= 0) {
      path_ = std::move(candidate);
      return result;
    }
    if (errno != EEXIST) return -1;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace morvane
