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
// file and the reason. A save of the file's pair killed part-way is finished
// first (see WriteFilesAtomically).
Expected<std::string> ReadWholeFile(const std::string& path,
                                    std::uintmax_t largest = kLargestReadableFile);

// Writes all of bytes to an open file (standard output, say); the failure
// names the file as name.
Status WriteAllBytes(int descriptor, const std::string& name, const std::string& bytes);

// Writes every file to a new temporary file beside it, then renames them all
// into place, the last file (the main one, after its companions) last.
//
// Refused before anything is written, with one line naming the file: a
// target that exists and is not a regular file (a device, a pipe, a socket,
// a companion that is a folder or a symbolic link; a main file that is a
// folder fails at its rename), and one without any write permission bit
// (root included). The main file
// is the one the user named: when it is a link, the file it names is
// replaced and the link stays a link, as editors do. A companion is never
// written through a link. A file that has other hard links gets a new
// inode: the other names keep the old content.
//
// Nothing is renamed unless every temporary file was written in full; when
// a rename fails, the companions already renamed get their old files back
// (or go, when they are new), so the files change together or not at all.
// Several files of one stem in one folder are kept together through a kill
// too: a record beside them says what is left to do, and the next read or
// write of that stem by any of our programs finishes it (see
// pair_save_record.h). A second save of the same stem while one is in
// progress is refused.
//
// Temporary files are created exclusively under names of their own, never
// through a link, keep the mode, owner and group of the file they replace
// (owner and group where the process may set them) and never outlive the
// call; where the file system allows, they have no name until every file is
// written. Those that must have a name carry the writer's process id, and
// each write into a folder first removes the ones whose writer is gone.
Status WriteFilesAtomically(const std::vector<OutputFile>& files);

}  // namespace morvane
