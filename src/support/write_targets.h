// The files a save replaces, examined before anything is written. The main
// file is found through the links the user named; a companion, a name the
// user never typed, is never written through one. What is not a regular
// file, or has no write permission at all, is refused.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "support/expected.h"
#include "support/file_io.h"

namespace morvane {

struct WriteTarget {
  std::string path;                     // the main file's links followed
  std::optional<struct stat> replaced;  // the file there now; none when new
};

// One target for each file, the last being the main file; or the one line
// that refuses the save, naming the file as given.
Expected<std::vector<WriteTarget>> ExamineTargets(const std::vector<OutputFile>& files);

}  // namespace morvane
