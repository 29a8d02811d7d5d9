// Whole-file reads and atomic writes: a file is written to a temporary file in
// its own folder and renamed into place only when complete, so a failed write
// leaves the old file as it was.
#pragma once

#include <string>
#include <vector>

#include "support/expected.h"

namespace morvane {

struct OutputFile {
  std::string path;
  std::string bytes;
};

bool FileExists(const std::string& path);

// Reads the whole file; the failure names the file and the system's reason.
Expected<std::string> ReadWholeFile(const std::string& path);

// Writes every file to a temporary file beside it, then renames them all into
// place. Nothing is renamed unless every temporary file was written in full.
Status WriteFilesAtomically(const std::vector<OutputFile>& files);

// Writes the file to temporaryPath, replacing any file there, then renames
// it over file.path. On failure the temporary file is removed and file.path
// is as it was.
Status ReplaceFileThrough(const OutputFile& file, const std::string& temporaryPath);

}  // namespace morvane
