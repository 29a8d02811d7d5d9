#include "support/pair_save_record.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string_view>
#include <utility>

#include "support/target_names.h"
#include "support/temporary_file.h"

namespace morvane {
namespace {

constexpr std::string_view kRecordPrefix = ".morvane-pair-";
// The first field: what the file is, and the version of its layout.
constexpr std::string_view kSignature = "morvane pair save 1";
constexpr std::string_view kRename = "rename";
constexpr std::string_view kRemove = "remove";
// A record of a few steps is a few hundred bytes; a larger one is not ours.
constexpr off_t kLargestRecord = 64 * 1024;

std::string RecordPathBeside(const std::string& path) {
  return PathBeside(path, std::string(kRecordPrefix) + StemOf(PlainNameOf(path)));
}

// The record: NUL-terminated fields (no file name holds a NUL), the
// signature, the writer's process id, then each step's action, names and
// inode.
std::string RecordBytes(const std::vector<SaveStep>& steps) {
  std::string bytes;
  const auto field = [&bytes](std::string_view text) { (bytes += text) += '\0'; };
  field(kSignature);
  field(std::to_string(::getpid()));
  for (const SaveStep& step : steps) {
    field(step.action == SaveStep::Action::Rename ? kRename : kRemove);
    field(PlainNameOf(step.from));
    if (step.action == SaveStep::Action::Rename) field(PlainNameOf(step.to));
    field(std::to_string(step.inode));
  }
  return bytes;
}

struct RecordContent {
  pid_t writer = 0;
  std::vector<SaveStep> steps;
};

template <typename Number>
std::optional<Number> WholeNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Reads the fields of a record back; nothing unless every field is sound:
// each step moves a file between a temporary of ours and a file of the
// record's stem, or removes a temporary of ours, all in the record's folder.
class RecordReader {
 public:
  RecordReader(std::string_view bytes, const std::string& recordPath)
      : bytes_(bytes),
        recordPath_(recordPath),
        stem_(PlainNameOf(recordPath).substr(kRecordPrefix.size())) {}

  std::optional<RecordContent> Read() {
    RecordContent content;
    if (Field() != kSignature) return std::nullopt;
    const std::optional<pid_t> writer = WholeNumber<pid_t>(Field().value_or(""));
    if (!writer) return std::nullopt;
    content.writer = *writer;
    while (!bytes_.empty()) {
      const std::optional<SaveStep> step = Step();
      if (!step) return std::nullopt;
      content.steps.push_back(*step);
    }
    return content;
  }

 private:
  std::optional<std::string_view> Field() {
    const size_t end = bytes_.find('\0');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view field = bytes_.substr(0, end);
    bytes_.remove_prefix(end + 1);
    return field;
  }

  bool IsTemporary(std::string_view name) const { return WriterOfTemporary(name).has_value(); }
  bool IsFileOfStem(std::string_view name) const {
    return IsPlainName(name) && !name.starts_with(kTemporaryPrefix) && StemOf(name) == stem_;
  }

  std::optional<SaveStep> Step() {
    const std::optional<std::string_view> action = Field();
    const std::optional<std::string_view> from = Field();
    if (!action || !from || (*action != kRename && *action != kRemove)) return std::nullopt;
    const bool isRename = *action == kRename;
    const std::optional<std::string_view> to = isRename ? Field() : std::string_view();
    const std::optional<ino_t> inode = WholeNumber<ino_t>(Field().value_or(""));
    if (!to || !inode) return std::nullopt;
    const bool sound = isRename ? (IsTemporary(*from) && IsFileOfStem(*to)) ||
                                      (IsFileOfStem(*from) && IsTemporary(*to))
                                : IsTemporary(*from);
    if (!sound) return std::nullopt;
    return SaveStep{isRename ? SaveStep::Action::Rename : SaveStep::Action::Remove,
                    PathBeside(recordPath_, *from),
                    isRename ? PathBeside(recordPath_, *to) : std::string(), *inode};
  }

  std::string_view bytes_;
  const std::string& recordPath_;
  std::string stem_;
};

// A file holding bytes, locked, under a fresh temporary name beside path;
// its descriptor, or -1 with errno set.
int WriteLockedTemporary(const std::string& path, const std::string& bytes,
                         std::string& temporaryPath) {
  temporaryPath = PathBeside(path, FreshTemporaryName());
  const int descriptor =
      ::open(temporaryPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (descriptor < 0) return -1;
  ::flock(descriptor, LOCK_EX | LOCK_NB);
  if (!WriteDurably(descriptor, temporaryPath, bytes)) {
    const int error = errno;
    ::unlink(temporaryPath.c_str());
    ::close(descriptor);
    errno = error;
    return -1;
  }
  return descriptor;
}

// Names an unnamed file, or one under a temporary name, recordPath, failing
// with EEXIST when the name is taken; -1 with errno set on failure.
int LinkExclusively(int descriptor, const std::string& temporaryPath,
                    const std::string& recordPath) {
  if (!temporaryPath.empty()) {
    const int linked = ::link(temporaryPath.c_str(), recordPath.c_str());
    const int error = errno;
    ::unlink(temporaryPath.c_str());
    errno = error;
    return linked;
  }
  return LinkUnnamedFile(descriptor, recordPath);
}

Failure SaveInProgress(const std::string& mainTarget) {
  return Failure{"Unable to write " + mainTarget + ": another save of it is in progress."};
}

}  // namespace

bool PairSaveRecord::Covers(const std::vector<std::string>& targets) {
  const std::string stem = StemOf(PlainNameOf(targets.back()));
  if (stem.starts_with(kTemporaryPrefix) || kRecordPrefix.size() + stem.size() > NAME_MAX) {
    return false;
  }
  for (const std::string& target : targets) {
    if (FolderOfTarget(target) != FolderOfTarget(targets.back()) ||
        StemOf(PlainNameOf(target)) != stem) {
      return false;
    }
  }
  return true;
}

Expected<std::optional<PairSaveRecord>> PairSaveRecord::Write(const std::string& mainTarget,
                                                              const std::vector<SaveStep>& steps) {
  const std::string recordPath = RecordPathBeside(mainTarget);
  const std::string bytes = RecordBytes(steps);
  // Unnamed until it is complete and locked, where the file system allows.
  std::string temporaryPath;
  int descriptor = ::open(FolderOfTarget(mainTarget).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (descriptor >= 0) {
    ::flock(descriptor, LOCK_EX | LOCK_NB);
    if (Status written = WriteDurably(descriptor, mainTarget, bytes); !written) {
      ::close(descriptor);
      return Failure{written.message()};
    }
  } else {
    descriptor = WriteLockedTemporary(mainTarget, bytes, temporaryPath);
    if (descriptor < 0) return WriteFailure(mainTarget, errno);
  }
  if (LinkExclusively(descriptor, temporaryPath, recordPath) == 0) {
    return std::optional<PairSaveRecord>(PairSaveRecord(recordPath, descriptor));
  }
  const int error = errno;
  ::close(descriptor);
  if (error == EEXIST) return SaveInProgress(mainTarget);
  return std::optional<PairSaveRecord>();
}

PairSaveRecord::PairSaveRecord(PairSaveRecord&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

PairSaveRecord::~PairSaveRecord() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

Status PairSaveRecord::Replace(const std::vector<SaveStep>& steps) {
  std::string temporaryPath;
  const int descriptor = WriteLockedTemporary(path_, RecordBytes(steps), temporaryPath);
  if (descriptor < 0) return WriteFailure(path_, errno);
  if (::rename(temporaryPath.c_str(), path_.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporaryPath.c_str());
    ::close(descriptor);
    return WriteFailure(path_, error);
  }
  ::close(std::exchange(descriptor_, descriptor));
  return Status::Ok();
}

void PairSaveRecord::Remove() {
  ::unlink(path_.c_str());
  ::close(std::exchange(descriptor_, -1));
}

bool IsPairSaveRecordName(std::string_view plainName) {
  return plainName.starts_with(kRecordPrefix);
}

std::vector<SaveStep> FinishRecordedSave(const std::string& recordPath) {
  const int descriptor = ::open(recordPath.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return {};
  struct Closer {
    int descriptor;
    ~Closer() { ::close(descriptor); }
  } closer{descriptor};
  struct stat info {};
  if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() ||
      info.st_size > kLargestRecord) {
    return {};
  }
  const bool locked = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
  const bool lockHeld = !locked && errno == EWOULDBLOCK;
  std::string bytes(static_cast<size_t>(info.st_size), '\0');
  if (::pread(descriptor, bytes.data(), bytes.size(), 0) != info.st_size) return {};
  const std::optional<RecordContent> content = RecordReader(bytes, recordPath).Read();
  if (!content) return {};
  // Where the file system keeps no locks, the writer's process id tells.
  if (lockHeld || (!locked && IsRunning(content->writer))) return content->steps;
  // Another process may have finished the save while this one waited.
  if (::fstat(descriptor, &info) != 0 || info.st_nlink == 0) return {};
  if (PerformSaveSteps(content->steps) < content->steps.size()) return content->steps;
  ::unlink(recordPath.c_str());
  return {};
}

void FinishInterruptedSaveOf(const std::string& path) {
  FinishRecordedSave(RecordPathBeside(path));
}

}  // namespace morvane
