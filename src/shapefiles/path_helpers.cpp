/*
 * Splits paths at the last "/" or "\" and shortens long paths for display. ShortenPath gathers
 * whole trailing components from the right while they stay under maxLength less four. It puts
 * "..." and the path's own separator before them, and cuts the first component that did not fit
 * when enough room is left.
 */
#include "shapefiles/path_helpers.h"

namespace morvane {
namespace {

constexpr std::string_view kSeparators = "/\\";

size_t LastSeparator(std::string_view path) { return path.find_last_of(kSeparators); }

}  // namespace

std::string FolderOf(std::string_view path) {
  size_t separator = LastSeparator(path);
  if (separator == std::string_view::npos) return "";
  return std::string(path.substr(0, separator + 1));
}

std::string FileNameOf(std::string_view path) {
  size_t separator = LastSeparator(path);
  if (separator == std::string_view::npos) return std::string(path);
  return std::string(path.substr(separator + 1));
}

// Only the file-name part is searched for a dot: "dir.v2/shape" with ".frm" becomes
// "dir.v2/shape.frm", while "shape.txt" is kept as typed.
std::string WithDefaultExtension(std::string_view name, std::string_view extension) {
  std::string named(name);
  if (FileNameOf(name).find('.') == std::string::npos) named.append(extension);
  return named;
}

std::string ShortenPath(std::string_view path, int maxLength) {
  // A path within maxLength, or one with no separator, comes back unchanged.
  if (static_cast<long>(path.size()) <= maxLength) return std::string(path);
  size_t lastSeparator = LastSeparator(path);
  if (lastSeparator == std::string_view::npos) return std::string(path);
  // The joins use the separator the path itself uses.
  const std::string separator(1, path[lastSeparator]);

  const long budget = static_cast<long>(maxLength) - 4;
  std::string tail;
  std::string_view rest = path;
  std::string_view component;
  bool isFileName = true;
  // Each pass takes the last component of rest; isFileName is true only on the first pass, so
  // after the loop it says the file name itself did not fit.
  for (;; isFileName = false) {
    size_t cut = LastSeparator(rest);
    component = cut == std::string_view::npos ? rest : rest.substr(cut + 1);
    bool nothingLeft = cut == std::string_view::npos;
    rest = nothingLeft ? std::string_view() : rest.substr(0, cut);
    if (static_cast<long>(component.size() + tail.size()) >= budget) break;
    tail = tail.empty() ? std::string(component) : std::string(component) + separator + tail;
    // The whole path is returned once every component fitted.
    if (nothingLeft) return std::string(path);  // every component fitted
  }

  const std::string ellipsis = "..." + separator;
  // A file name that cannot fit by itself is kept whole after the ellipsis, even past maxLength.
  if (isFileName) return ellipsis + std::string(component);
  const long room = budget - static_cast<long>(tail.size());
  // Example: "C:\Users\longfolder\shape.frm" with maxLength 20 gives budget 16 and tail
  // "shape.frm"; "longfolder" breaks the loop and room is 7, so the result is
  // "...\long..\shape.frm", which is 20 characters.
  if (room - 4 >= 0) {
    return ellipsis + std::string(component.substr(0, static_cast<size_t>(room - 3))) + ".." +
           separator + tail;
  }
  // With fewer than four characters of room, the cut component is left out.
  return ellipsis + tail;
}

}  // namespace morvane
