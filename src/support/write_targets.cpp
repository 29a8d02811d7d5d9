#include "support/write_targets.h"

#include <cerrno>
#include <filesystem>

#include "support/temporary_file.h"

namespace morvane {
namespace {

// The file a path names once its symbolic links are followed; the path
// itself when it is no link, or a link to nothing.
std::string FileBehindLinks(const std::string& path) {
  std::error_code failed;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, failed))) return path;
  const std::filesystem::path target = std::filesystem::canonical(path, failed);
  return failed ? path : target.string();
}

// Why the file at path (as lstat or stat saw it) may not be replaced; an
// empty text when it may. A folder is left to the rename, which refuses it.
std::string Refusal(const std::string& path, const struct stat& info) {
  if (S_ISLNK(info.st_mode)) return path + " is a symbolic link, not a regular file.";
  if (S_ISDIR(info.st_mode)) return path + " is a folder, not a regular file.";
  if (!S_ISREG(info.st_mode)) return path + " is not a regular file.";
  // Even root honours a file its owner made read-only.
  if ((info.st_mode & 0222) == 0) return path + " is read-only.";
  return "";
}

Expected<WriteTarget> ExamineMainFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return WriteTarget{FileBehindLinks(path), std::nullopt};
    return WriteFailure(path, errno);
  }
  if (S_ISDIR(info.st_mode)) return WriteTarget{FileBehindLinks(path), std::nullopt};
  if (std::string refusal = Refusal(path, info); !refusal.empty()) return Failure{refusal};
  return WriteTarget{FileBehindLinks(path), info};
}

Expected<WriteTarget> ExamineCompanion(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return WriteTarget{path, std::nullopt};
    return WriteFailure(path, errno);
  }
  if (std::string refusal = Refusal(path, info); !refusal.empty()) return Failure{refusal};
  return WriteTarget{path, info};
}

}  // namespace

Expected<std::vector<WriteTarget>> ExamineTargets(const std::vector<OutputFile>& files) {
  std::vector<WriteTarget> targets;
  targets.reserve(files.size());
  for (size_t index = 0; index < files.size(); ++index) {
    const bool isMainFile = index + 1 == files.size();
    Expected<WriteTarget> target =
        isMainFile ? ExamineMainFile(files[index].path) : ExamineCompanion(files[index].path);
    if (!target) return target.failure();
    targets.push_back(std::move(*target));
  }
  return targets;
}

}  // namespace morvane
