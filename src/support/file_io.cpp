#include "support/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace morvane {
namespace {

std::string SystemReason(int error) { return std::strerror(error); }

Failure WriteFailure(const std::string& path, int error) {
  return Failure{"Unable to write " + path + ": " + SystemReason(error) + "."};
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
    std::string pattern = target_ + ".XXXXXX";
    int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0) return WriteFailure(target_, errno);
    path_ = pattern;
    return WriteAndClose(descriptor, target_, bytes);
  }

  Status RenameIntoPlace() {
    if (::rename(path_.c_str(), target_.c_str()) != 0) return WriteFailure(target_, errno);
    path_.clear();
    return Status::Ok();
  }

 private:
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
  if (!in) return Failure{"Unable to read " + path + ": " + SystemReason(errno) + "."};
  std::ostringstream contents;
  contents << in.rdbuf();
  if (in.bad()) return Failure{"Unable to read " + path + ": " + SystemReason(errno) + "."};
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

Status ReplaceFileThrough(const OutputFile& file, const std::string& temporaryPath) {
  int descriptor = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (descriptor < 0) return WriteFailure(temporaryPath, errno);
  Status status = WriteAndClose(descriptor, file.path, file.bytes);
  if (status.ok() && ::rename(temporaryPath.c_str(), file.path.c_str()) != 0) {
    status = WriteFailure(file.path, errno);
  }
  if (!status) ::unlink(temporaryPath.c_str());
  return status;
}

}  // namespace morvane
