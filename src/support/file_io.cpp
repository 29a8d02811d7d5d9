#include "support/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string_view>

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
// target, with target's permissions, flushed to the disk, and closes it.
Status WriteAndClose(int descriptor, const std::string& target, const std::string& bytes) {
  Status status = Status::Ok();
  if (::fchmod(descriptor, ModeFor(target)) != 0) status = WriteFailure(target, errno);
  size_t written = 0;
  while (status.ok() && written < bytes.size()) {
    ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      status = WriteFailure(target, errno);
      break;
    }
    written += static_cast<size_t>(count);
  }
  if (status.ok() && ::fsync(descriptor) != 0) status = WriteFailure(target, errno);
  if (::close(descriptor) != 0 && status.ok()) status = WriteFailure(target, errno);
  return status;
}

// A temporary file for a target, removed unless it was renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& target) : target_(target) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  TemporaryFile(TemporaryFile&& other) noexcept
      : target_(std::move(other.target_)), path_(std::move(other.path_)) {
    other.path_.clear();
  }
  ~TemporaryFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }

  Status Write(const std::string& bytes) {
    Expected<int> descriptor = CreateExclusively();
    if (!descriptor) return descriptor.failure();
    return WriteAndClose(*descriptor, target_, bytes);
  }

  Status RenameIntoPlace() {
    if (::rename(path_.c_str(), target_.c_str()) != 0) return WriteFailure(target_, errno);
    path_.clear();
    return Status::Ok();
  }

 private:
  // A new file under a fresh name: O_EXCL never opens what is there already,
  // link or not, so nothing planted under the name can be written through.
  Expected<int> CreateExclusively() {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
      std::string candidate = TemporaryNameBeside(target_);
      int descriptor = ::open(candidate.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (descriptor >= 0) {
        path_ = std::move(candidate);
        return descriptor;
      }
      if (errno != EEXIST) return WriteFailure(target_, errno);
    }
    return WriteFailure(target_, EEXIST);
  }

  std::string target_;
  std::string path_;
};

}  // namespace

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

Expected<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return ReadFailure(path, SystemReason(errno));
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) return ReadFailure(path, SystemReason(errno));
  return contents.str();
}

Status WriteFilesAtomically(const std::vector<OutputFile>& files) {
  std::vector<TemporaryFile> temporaries;
  temporaries.reserve(files.size());
  for (const OutputFile& file : files) {
    temporaries.emplace_back(file.path);
    Status status = temporaries.back().Write(file.bytes);
    if (!status) return status;
  }
  for (TemporaryFile& temporary : temporaries) {
    Status status = temporary.RenameIntoPlace();
    if (!status) return status;
  }
  return Status::Ok();
}

}  // namespace morvane
