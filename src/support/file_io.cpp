#include "support/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "support/file_buffer.h"

namespace morvane {
namespace {

// Temporary files are hidden, carry this prefix and a few random characters,
// so the name fits whatever the target's name is and is never one the user
// chose (as "FORM.tmp" could be).
constexpr std::string_view kTemporaryPrefix = ".morvane-";
constexpr int kTemporaryRandomCharacters = 10;
constexpr int kTemporaryNameAttempts = 100;

std::string SystemReason(int error) { return std::strerror(error); }

Failure WriteFailure(const std::string& path, int error) {
  return Failure{"Unable to write " + path + ": " + SystemReason(error) + "."};
}

Failure ReadFailure(const std::string& path, const std::string& reason) {
  return Failure{"Unable to read " + path + ": " + reason + "."};
}

// Permissions for a new file: those of the file it replaces, or the usual
// ones for a new file under the current umask.
mode_t ModeFor(const std::string& path) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A name for a temporary file in target's folder.
std::string TemporaryNameBeside(const std::string& target) {
  static constexpr std::string_view kCharacters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937_64 generator{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, kCharacters.size() - 1);
  const size_t slash = target.rfind('/');
  std::string name = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  name.append(kTemporaryPrefix);
  for (int count = 0; count < kTemporaryRandomCharacters; ++count) {
    name.push_back(kCharacters[pick(generator)]);
  }
  return name;
}

// Writes bytes in full to the open descriptor of a temporary file for
// target, with target's permissions, flushed to the disk.
Status WriteContents(int descriptor, const std::string& target, const std::string& bytes) {
  if (::fchmod(descriptor, ModeFor(target)) != 0) return WriteFailure(target, errno);
  size_t written = 0;
  while (written < bytes.size()) {
    ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      return WriteFailure(target, errno);
    }
    written += static_cast<size_t>(count);
  }
  if (::fsync(descriptor) != 0) return WriteFailure(target, errno);
  return Status::Ok();
}

Status CloseWritten(int descriptor, const std::string& target, Status status) {
  if (::close(descriptor) != 0 && status.ok()) return WriteFailure(target, errno);
  return status;
}

// The folder a temporary file for target goes in.
std::string FolderOfTarget(const std::string& target) {
  const size_t slash = target.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : target.substr(0, slash);
}

// The whole of the open file, refused when it is not a regular file (a
// device or a pipe may never end) or grows past largest. One read fills a
// buffer of the file's size plus a spare byte, so the read that finds the
// end needs no second buffer; a file that grows while it is read makes the
// buffer grow with it.
Expected<std::string> ReadRegularFile(int descriptor, const std::string& path,
                                      std::uintmax_t largest) {
  struct stat info {};
  if (::fstat(descriptor, &info) != 0) return ReadFailure(path, SystemReason(errno));
  if (S_ISDIR(info.st_mode)) return ReadFailure(path, "it is a folder, not a file");
  if (!S_ISREG(info.st_mode)) return ReadFailure(path, "it is not a regular file");
  const Failure tooLarge = ReadFailure(path, "it is larger than " +
                                                 std::to_string(largest >> 20) +
                                                 " MB, more than any file read here");
  if (static_cast<std::uintmax_t>(info.st_size) > largest) return tooLarge;
  std::string contents = ReserveFileBuffer(static_cast<size_t>(info.st_size) + 1);
  contents.resize(contents.capacity());
  size_t filled = 0;
  for (;;) {
    if (filled == contents.size()) {
      if (filled > largest) return tooLarge;
      contents.resize(filled + std::max<size_t>(filled / 2, 65536));
    }
    const ssize_t count = ::read(descriptor, contents.data() + filled, contents.size() - filled);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      return ReadFailure(path, SystemReason(errno));
    }
    filled += static_cast<size_t>(count);
  }
  if (filled > largest) return tooLarge;
  contents.resize(filled);
  return contents;
}

// A temporary file for a target, removed unless it was renamed into place.
// Where the file system allows, it has no name while it is written, so a
// process killed meanwhile leaves nothing behind; Name gives it one only
// once every file of the save is complete.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) : target_(target) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  TemporaryFile(TemporaryFile&& other) noexcept
      : target_(std::move(other.target_)),
        path_(std::move(other.path_)),
        unnamed_(std::exchange(other.unnamed_, -1)) {
    other.path_.clear();
  }
  ~TemporaryFile() {
    if (unnamed_ >= 0) ::close(unnamed_);
    if (!path_.empty()) ::unlink(path_.c_str());
  }

  Status Write(const std::string& bytes) {
    const int unnamed =
        ::open(FolderOfTarget(target_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (unnamed < 0) return WriteNamed(bytes);
    unnamed_ = unnamed;
    return WriteContents(unnamed_, target_, bytes);
  }

  // Links the complete unnamed file, which holds bytes, into the target's
  // folder under a fresh name; where /proc cannot reach it, bytes are
  // written again under that name.
  Status Name(const std::string& bytes) {
    if (unnamed_ < 0) return Status::Ok();
    const std::string handle = "/proc/self/fd/" + std::to_string(unnamed_);
    const int linked = ClaimFreshName([&handle](const std::string& name) {
      return ::linkat(AT_FDCWD, handle.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
    });
    const int error = errno;
    Status closed = CloseWritten(std::exchange(unnamed_, -1), target_, Status::Ok());
    if (linked != 0 && error != EEXIST) return WriteNamed(bytes);
    if (linked != 0) return WriteFailure(target_, error);
    return closed;
  }

  // A second name for the file now at the target (the file itself, not a
  // copy), so it outlives being replaced. Where the file system has no hard
  // links its bytes are copied instead.
  Status HoldFileAtTarget() {
    const int linked = ClaimFreshName([this](const std::string& name) {
      return ::link(target_.c_str(), name.c_str());
    });
    if (linked == 0) return Status::Ok();
    Expected<std::string> old = ReadWholeFile(target_);
    if (!old) return old.failure();
    return WriteNamed(*old);
  }

  Status RenameIntoPlace() {
    if (::rename(path_.c_str(), target_.c_str()) != 0) return WriteFailure(target_, errno);
    path_.clear();
    return Status::Ok();
  }

  // Leaves the file on the disk: it holds something that must not be lost.
  void Keep() { path_.clear(); }

 private:
  Status WriteNamed(const std::string& bytes) {
    const int descriptor = ClaimFreshName([](const std::string& name) {
      return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    });
    if (descriptor < 0) return WriteFailure(target_, errno);
    return CloseWritten(descriptor, target_, WriteContents(descriptor, target_, bytes));
  }

  // Tries fresh names until create succeeds (it fails with EEXIST on a name
  // that is taken, never opening what is there, link or not); create's
  // result, or -1 with errno set.
  template <typename Create>
  int ClaimFreshName(Create create) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
      std::string candidate = TemporaryNameBeside(target_);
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

  std::string target_;
  std::string path_;
  int unnamed_ = -1;
};

// A companion renamed into place, and the file it replaced, if any.
struct ReplacedFile {
  std::string target;
  std::optional<TemporaryFile> previous;
};

// Holds on to the file at target before it is replaced; nothing when there
// is none (or a folder stands there, which no rename can replace).
Expected<std::optional<TemporaryFile>> HoldPreviousFile(const std::string& target) {
  struct stat existing {};
  if (::lstat(target.c_str(), &existing) != 0 || S_ISDIR(existing.st_mode)) {
    return std::optional<TemporaryFile>();
  }
  TemporaryFile previous(target);
  if (Status held = previous.HoldFileAtTarget(); !held) return Failure{held.message()};
  return std::optional<TemporaryFile>(std::move(previous));
}

// Companions change with their main file or not at all: each gets its old
// file back, or goes when it is new. An old file that cannot go back stays
// on the disk under its temporary name rather than be lost.
void PutBack(std::vector<ReplacedFile>& companions) {
  for (ReplacedFile& companion : companions) {
    if (!companion.previous) {
      ::unlink(companion.target.c_str());
      continue;
    }
    if (!companion.previous->RenameIntoPlace()) companion.previous->Keep();
  }
}

}  // namespace

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

Expected<std::string> ReadWholeFile(const std::string& path, std::uintmax_t largest) {
  // Non-blocking, so that opening a named pipe cannot wait for a writer.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return ReadFailure(path, SystemReason(errno));
  Expected<std::string> contents = ReadRegularFile(descriptor, path, largest);
  ::close(descriptor);
  return contents;
}

namespace {

// The file a path names once its symbolic links are followed; the path
// itself when it is no link, or a link to nothing.
std::string FileBehindLinks(const std::string& path) {
  std::error_code failed;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, failed))) return path;
  const std::filesystem::path target = std::filesystem::canonical(path, failed);
  return failed ? path : target.string();
}

}  // namespace

Status WriteFilesAtomically(const std::vector<OutputFile>& files) {
  // Only the names are resolved; the bytes are written from the caller's buffers.
  std::vector<std::string> targets;
  targets.reserve(files.size());
  for (const OutputFile& file : files) targets.push_back(FileBehindLinks(file.path));
  std::vector<TemporaryFile> temporaries;
  temporaries.reserve(files.size());
  for (size_t index = 0; index < files.size(); ++index) {
    temporaries.emplace_back(targets[index]);
    Status status = temporaries.back().Write(files[index].bytes);
    if (!status) return status;
  }
  for (size_t index = 0; index < files.size(); ++index) {
    if (Status named = temporaries[index].Name(files[index].bytes); !named) return named;
  }
  std::vector<ReplacedFile> companions;
  companions.reserve(files.size());
  for (size_t index = 0; index < files.size(); ++index) {
    const bool isMainFile = index + 1 == files.size();
    Expected<std::optional<TemporaryFile>> previous =
        isMainFile ? std::optional<TemporaryFile>() : HoldPreviousFile(targets[index]);
    Status status = previous ? temporaries[index].RenameIntoPlace() : Status(previous.failure());
    if (!status) {
      PutBack(companions);
      return status;
    }
    if (!isMainFile) companions.push_back({targets[index], std::move(*previous)});
  }
  return Status::Ok();
}

}  // namespace morvane
