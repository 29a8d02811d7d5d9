// The renames and removals that finish a save, as a list that can be
// written down before the first of them and done again by another process
// after a kill. Each step acts only on the very file it was written for
// (the same inode), so doing a list twice does each step once.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace morvane {

struct SaveStep {
  enum class Action { Rename, Remove };
  Action action;
  std::string from;  // the file acted on
  std::string to;    // where a rename puts it
  ino_t inode;       // of the file at from when the step was made
};

// Steps for the files now at those paths.
SaveStep RenameStep(const std::string& from, const std::string& to);
SaveStep RemoveStep(const std::string& path);

// Does the steps in order, skipping one whose file is no longer there. A
// rename that fails stops the list; a removal that fails does not. Returns
// how many steps were done before a rename failed (all of them when none
// did), errno holding the failure's reason.
size_t PerformSaveSteps(const std::vector<SaveStep>& steps);

}  // namespace morvane
