// What a command writes: its files, atomically, or with "-" as the name of
// the main file, that file's bytes on standard output, for pipelines.
#pragma once

#include <string_view>
#include <vector>

#include "support/expected.h"
#include "support/file_io.h"

namespace morvane::cli {

inline constexpr std::string_view kStandardOutput = "-";

// Writes files, the main file last; to standard output when the main file
// is "-", which takes a kind of one file only.
Status WriteOutputFiles(const std::vector<OutputFile>& files);

}  // namespace morvane::cli
