// ShippedFiles: where the programs find the files installed with them: beside
// the executable in a build tree, in the prefix's standard folders once installed.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

enum class ShippedFolder {
  Data,     // the help file: <prefix>/share/morvane
  Modules,  // the picture module: <prefix>/<libdir>/morvane
};

// The running executable's folder; empty when the system does not say.
std::string ExecutableFolder();

// The folder an installed program keeps files of this kind in, relative to
// the folder of the program itself.
std::string_view InstalledFolderFromPrograms(ShippedFolder kind);

// The path of a shipped file: beside the program first (the build tree), then
// in the installed folder of its kind. Empty when neither holds it.
std::string FindShippedFile(const std::string& programFolder, ShippedFolder kind,
                            std::string_view name);

}  // namespace morvane
