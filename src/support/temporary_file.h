// TemporaryFile: a file written beside its target under a name of its own
// and renamed into place only once complete. A name carries the process id
// of its writer, so a temporary a killed writer left behind can be told from
// one still being written.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "support/expected.h"

namespace morvane {

// Every file the writers leave in a folder while they work starts with this.
inline constexpr std::string_view kTemporaryPrefix = ".morvane-";

// "Unable to write PATH: the system's reason."
Failure WriteFailure(const std::string& path, int error);

// A fresh plain name for a temporary of this process: ".morvane-PID-RANDOM".
std::string FreshTemporaryName();
// The process that named a temporary (the PID of ".morvane-PID-RANDOM");
// nothing for any other name.
std::optional<pid_t> WriterOfTemporary(std::string_view plainName);
bool IsRunning(pid_t process);

// Gives the unnamed file open at descriptor (opened with O_TMPFILE) the
// name path, failing with EEXIST when it is taken; 0, or -1 with errno set.
int LinkUnnamedFile(int descriptor, const std::string& path);

// Writes bytes in full to the open file at path and flushes them to the disk.
Status WriteDurably(int descriptor, const std::string& path, const std::string& bytes);

// A temporary file for a target, removed unless it was renamed into place
// or released. Where the file system allows, it has no name while it is
// written, so a process killed meanwhile leaves nothing behind; Name gives
// it one only once every file of the save is complete.
class TemporaryFile {
 public:
  // replaced: the file at target it takes the place of; none for a new file.
  TemporaryFile(std::string target, std::optional<struct stat> replaced);
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  TemporaryFile(TemporaryFile&& other) noexcept;
  ~TemporaryFile();

  // Writes bytes with the replaced file's mode, owner and group (the owner
  // and group where the process may set them), or a new file's usual mode.
  Status Write(const std::string& bytes);
  // Links the complete unnamed file, which holds bytes, into the target's
  // folder under a fresh name; where /proc cannot reach it, bytes are
  // written again under that name.
  Status Name(const std::string& bytes);
  // A second name for the file now at the target (the file itself, not a
  // copy), so it outlives being replaced. Where the file system has no hard
  // links its bytes are copied instead.
  Status HoldFileAtTarget();
  Status RenameIntoPlace();

  const std::string& Path() const { return path_; }
  // Leaves the file on the disk: something else now answers for it.
  void Release() { path_.clear(); }

 private:
  Status WriteContents(int descriptor, const std::string& bytes);
  Status WriteNamed(const std::string& bytes);
  template <typename Create>
  int ClaimFreshName(Create create);

  std::string target_;
  std::optional<struct stat> replaced_;
  std::string path_;
  int unnamed_ = -1;
};

}  // namespace morvane
