/*
 * Splits paths on their last '/' by plain string work, with no file system calls.
 */
#include "support/target_names.h"

namespace morvane {

std::string FolderOfTarget(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // A slash at index 0 gives "/", so "/a.pas" has the folder "/" rather than an empty string.
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string PlainNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string PathBeside(const std::string& path, std::string_view plainName) {
  const size_t slash = path.rfind('/');
  return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) +
         std::string(plainName);
}

// With no '.', rfind gives npos and the whole name is the stem; "a.b.pas" gives "a.b".
std::string StemOf(std::string_view plainName) {
  return std::string(plainName.substr(0, plainName.rfind('.')));
}

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

}  // namespace morvane
