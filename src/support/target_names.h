// The parts of a path the writers need: its folder, its plain name and the
// stem a file shares with its companions.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

// The folder a file of path goes in: "." for a plain name, "/" at the root.
std::string FolderOfTarget(const std::string& path);
// The name after the last "/".
std::string PlainNameOf(const std::string& path);
// The path of another entry of path's folder: path up to its last "/", then plainName.
std::string PathBeside(const std::string& path, std::string_view plainName);
// A plain name without its extension (from its last "."): what a Delphi
// unit, its form and a C++ source and its header have in common.
std::string StemOf(std::string_view plainName);
// A name a folder can hold as one entry: not empty, no "/", not "." or "..".
bool IsPlainName(std::string_view name);

}  // namespace morvane
