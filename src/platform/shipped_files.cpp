#include "platform/shipped_files.h"

#include <filesystem>
#include <system_error>

namespace morvane {

std::string ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return executable.parent_path().string();
}

// The build gives both folders from its install layout, so a prefix chosen
// at install time moves them together with the programs.
std::string_view InstalledFolderFromPrograms(ShippedFolder kind) {
  switch (kind) {
    case ShippedFolder::Data:
      return MORVANE_DATA_FROM_PROGRAMS;
    case ShippedFolder::Modules:
      return MORVANE_MODULES_FROM_PROGRAMS;
  }
  return {};
}

std::string FindShippedFile(const std::string& programFolder, ShippedFolder kind,
                            std::string_view name) {
  const std::filesystem::path folder(programFolder);
  for (const std::filesystem::path& candidate :
       {folder / name, folder / InstalledFolderFromPrograms(kind) / name}) {
    std::error_code error;
    if (std::filesystem::exists(candidate, error)) return candidate.lexically_normal().string();
  }
  return {};
}

}  // namespace morvane
