#include "support/pair_replacement.h"

#include <cerrno>
#include <optional>
#include <string>

#include "support/pair_save_record.h"
#include "support/save_steps.h"
#include "support/target_names.h"

namespace morvane {
namespace {

// Each companion's old file held under a temporary name while it is
// replaced, so it can come back; none for a new companion.
Expected<std::vector<std::optional<TemporaryFile>>> HoldOldCompanions(
    const std::vector<WriteTarget>& targets) {
  std::vector<std::optional<TemporaryFile>> held;
  for (size_t index = 0; index + 1 < targets.size(); ++index) {
    held.emplace_back();
    if (!targets[index].replaced) continue;
    held.back().emplace(targets[index].path, targets[index].replaced);
    if (Status holding = held.back()->HoldFileAtTarget(); !holding) {
      return Failure{holding.message()};
    }
  }
  return held;
}

// What finishes the save: every rename, the main file's last, then the old
// companions go.
std::vector<SaveStep> ForwardSteps(const std::vector<WriteTarget>& targets,
                                   const std::vector<TemporaryFile>& temporaries,
                                   const std::vector<std::optional<TemporaryFile>>& held) {
  std::vector<SaveStep> steps;
  for (size_t index = 0; index < targets.size(); ++index) {
    steps.push_back(RenameStep(temporaries[index].Path(), targets[index].path));
  }
  for (const std::optional<TemporaryFile>& old : held) {
    if (old) steps.push_back(RemoveStep(old->Path()));
  }
  return steps;
}

// What undoes the first renamed companions' renames: each gets its old file
// back or, when it is new, goes; the temporaries not renamed go.
std::vector<SaveStep> RollBackSteps(const std::vector<WriteTarget>& targets,
                                    const std::vector<SaveStep>& forward,
                                    const std::vector<std::string>& heldPaths, size_t renamed) {
  std::vector<SaveStep> steps;
  for (size_t index = 0; index < renamed; ++index) {
    const std::string& target = targets[index].path;
    if (!heldPaths[index].empty()) {
      steps.push_back(RenameStep(heldPaths[index], target));
      continue;
    }
    const std::string discarded = PathBeside(target, FreshTemporaryName());
    steps.push_back(RenameStep(target, discarded));
    steps.push_back({SaveStep::Action::Remove, discarded, "", steps.back().inode});
  }
  for (size_t index = renamed; index < targets.size(); ++index) {
    steps.push_back(RemoveStep(forward[index].from));
  }
  return steps;
}

std::vector<std::string> PathsOf(const std::vector<WriteTarget>& targets) {
  std::vector<std::string> paths;
  for (const WriteTarget& target : targets) paths.push_back(target.path);
  return paths;
}

}  // namespace

Status ReplaceTogether(const std::vector<WriteTarget>& targets,
                       std::vector<TemporaryFile>& temporaries) {
  Expected<std::vector<std::optional<TemporaryFile>>> held = HoldOldCompanions(targets);
  if (!held) return held.failure();
  const std::vector<SaveStep> forward = ForwardSteps(targets, temporaries, *held);
  std::optional<PairSaveRecord> record;
  if (PairSaveRecord::Covers(PathsOf(targets))) {
    Expected<std::optional<PairSaveRecord>> written =
        PairSaveRecord::Write(targets.back().path, forward);
    if (!written) return written.failure();
    if (*written) record.emplace(std::move(**written));
  }

  // From here on the steps answer for every file.
  std::vector<std::string> heldPaths;
  for (std::optional<TemporaryFile>& old : *held) {
    heldPaths.push_back(old ? old->Path() : std::string());
    if (old) old->Release();
  }
  for (TemporaryFile& temporary : temporaries) temporary.Release();

  const size_t renamed = PerformSaveSteps(forward);
  if (renamed == forward.size()) {
    if (record) record->Remove();
    return Status::Ok();
  }
  const Failure failure = WriteFailure(targets[renamed].path, errno);
  const std::vector<SaveStep> back = RollBackSteps(targets, forward, heldPaths, renamed);
  // The record turns to undoing first, so a kill from here on ends with the
  // old files. When a step fails, the record stays for the next program of
  // ours to try again, and the old file it names stays with it.
  if (record) static_cast<void>(record->Replace(back));
  if (PerformSaveSteps(back) == back.size() && record) record->Remove();
  return failure;
}

}  // namespace morvane
