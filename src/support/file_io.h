// Whole-file reads with limits, and atomic writes: a file is written to a
// fresh temporary file in its own folder and renamed into place only when
// complete, so a failed write leaves the old file as it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/expected.h"

namespace morvane {

struct OutputFile {
  std::string path;
  std::string bytes;
};

// No file the programs read comes near this; a larger one is refused before
// it can fill the memory.
inline constexpr std::uintmax_t kLargestReadableFile = 64u * 1024 * 1024;

bool FileExists(const std::string& path);

// Reads the whole of a regular file no larger than largest, opened without
// waiting (a named pipe is refused, never waited on); the failure names the
// file and the reason.
Expected<std::string> ReadWholeFile(const std::string& path,
                                    std::uintmax_t largest = kLargestReadableFile);

// Writes every file to a new temporary file beside it, then renames them all
// into place, the last file (the main one, after its companions) last.
// Nothing is renamed unless every temporary file was written in full; when a
// rename fails, the companions already renamed get their old files back (or
// go, when they are new), so the files change together or not at all.
// Temporary files are created exclusively under names of their own, never
// through a link, keep the mode of the file they replace, and never outlive
// the call; where the file system allows, they have no name until every
// file is written, so a process killed while writing leaves none behind. A target that is a symbolic link is written through: the file it
// names is replaced and the link stays a link, as editors do.
Status WriteFilesAtomically(const std::vector<OutputFile>& files);

}  // namespace morvane
