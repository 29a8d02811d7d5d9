/*
 * Builds rename and removal steps that remember the inode at their source, and performs a list of
 * them, acting on a step only while its source is still that same regular file, so a list run
 * twice does no step twice.
 */
#include "support/save_steps.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace morvane {
namespace {

// Gives 0 when lstat fails, so a step made for a missing file holds inode 0.
ino_t InodeAt(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Whether path still names the regular file the step was made for.
bool StillThere(const SaveStep& step) {
  struct stat info {};
  return ::lstat(step.from.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         info.st_ino == step.inode;
}

}  // namespace

SaveStep RenameStep(const std::string& from, const std::string& to) {
  return {SaveStep::Action::Rename, from, to, InodeAt(from)};
}

SaveStep RemoveStep(const std::string& path) {
  return {SaveStep::Action::Remove, path, "", InodeAt(path)};
}

size_t PerformSaveSteps(const std::vector<SaveStep>& steps) {
  for (size_t index = 0; index < steps.size(); ++index) {
    const SaveStep& step = steps[index];
    if (!StillThere(step)) continue;
    if (step.action == SaveStep::Action::Remove) {
      ::unlink(step.from.c_str());
      continue;
    }
    // A failed rename returns its index, with errno left by rename; a skipped step counts as done.
    if (std::rename(step.from.c_str(), step.to.c_str()) != 0) return index;
  }
  return steps.size();
}

}  // namespace morvane
