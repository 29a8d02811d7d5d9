// The crash-recovery copies a recovery folder holds, for the tests to check.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace morvane::testing {

// The ".recovery" files of folder; none when the folder does not exist.
inline std::vector<std::string> RecoveryFilesIn(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".recovery") files.push_back(entry.path().string());
  }
  return files;
}

}  // namespace morvane::testing
