// Renaming a save's complete temporary files over several files at once (a
// unit and its form, a source and its header) so that they change together
// or not at all, a kill at any point included.
#pragma once

#include <vector>

#include "support/expected.h"
#include "support/temporary_file.h"
#include "support/write_targets.h"

namespace morvane {

// Renames each named temporary over its target, the main file (the last)
// last. When a rename fails, the files already renamed get their old files
// back (or go, when they are new). A record beside the files says what is
// left to do at each moment, so a process killed part-way leaves work the
// next program of ours to touch those files finishes.
Status ReplaceTogether(const std::vector<WriteTarget>& targets,
                       std::vector<TemporaryFile>& temporaries);

}  // namespace morvane
