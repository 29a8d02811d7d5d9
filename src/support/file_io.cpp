#include "support/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <string>

#include "support/file_buffer.h"
#include "support/pair_replacement.h"
#include "support/pair_save_record.h"
#include "support/stale_temporaries.h"
#include "support/target_names.h"
#include "support/temporary_file.h"
#include "support/write_targets.h"

namespace morvane {
namespace {

std::string SystemReason(int error) { return std::strerror(error); }

Failure ReadFailure(const std::string& path, const std::string& reason) {
  return Failure{"Unable to read " + path + ": " + reason + "."};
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

}  // namespace

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

Expected<std::string> ReadWholeFile(const std::string& path, std::uintmax_t largest) {
  // A save of this file's pair killed part-way is finished first, so what
  // is read matches its companion.
  FinishInterruptedSaveOf(path);
  // Non-blocking, so that opening a named pipe cannot wait for a writer.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return ReadFailure(path, SystemReason(errno));
  Expected<std::string> contents = ReadRegularFile(descriptor, path, largest);
  ::close(descriptor);
  return contents;
}

Status WriteAllBytes(int descriptor, const std::string& name, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      return WriteFailure(name, errno);
    }
    written += static_cast<size_t>(count);
  }
  return Status::Ok();
}

Status WriteFilesAtomically(const std::vector<OutputFile>& files) {
  if (files.empty()) return Status::Ok();
  Expected<std::vector<WriteTarget>> targets = ExamineTargets(files);
  if (!targets) return targets.failure();
  std::set<std::string> folders;
  for (const WriteTarget& target : *targets) folders.insert(FolderOfTarget(target.path));
  for (const std::string& folder : folders) TidyFolder(folder);

  // Only the names are resolved; the bytes are written from the caller's buffers.
  std::vector<TemporaryFile> temporaries;
  temporaries.reserve(files.size());
  for (size_t index = 0; index < files.size(); ++index) {
    temporaries.emplace_back((*targets)[index].path, (*targets)[index].replaced);
    if (Status written = temporaries.back().Write(files[index].bytes); !written) return written;
  }
  for (size_t index = 0; index < files.size(); ++index) {
    if (Status named = temporaries[index].Name(files[index].bytes); !named) return named;
  }
  if (temporaries.size() == 1) return temporaries.front().RenameIntoPlace();
  return ReplaceTogether(*targets, temporaries);
}

}  // namespace morvane
