// Path helpers: the folder and file name of a path, and a path shortened for
// the recent-file menu. Both "/" and "\" separate folders.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

// The text up to and including the last separator; "" when there is none.
std::string FolderOf(std::string_view path);
// The text after the last separator; the whole path when there is none.
std::string FileNameOf(std::string_view path);
// name as typed when its file name has an extension, else with extension
// (".frm") added: what a save dialog's chosen type gives a bare name.
std::string WithDefaultExtension(std::string_view name, std::string_view extension);
// The path cut to about maxLength characters by replacing its leading
// folders with "...", keeping the file name whole.
std::string ShortenPath(std::string_view path, int maxLength);

}  // namespace morvane
