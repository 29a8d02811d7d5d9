/*
 * Turns a shape file's path into the identifier the toolkit writers start their names with. It
 * takes the base name, drops the extension, maps each other character to "_", and guards against
 * an empty name or a leading digit.
 */
#include "shapefiles/toolkit_shape.h"

#include "shapefiles/path_helpers.h"

namespace morvane {
namespace {

bool IsIdentifierCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string ToolkitShapeName(std::string_view path) {
  std::string base = FileNameOf(path);
  // A leading dot starts a hidden file's name, not an extension.
  if (const size_t dot = base.rfind('.'); dot != std::string::npos && dot > 0) base.resize(dot);
  std::string name;
  for (size_t index = 0; index < base.size(); ++index) {
    const char c = base[index];
    if (IsIdentifierCharacter(c)) {
      name.push_back(c);
      continue;
    }
    // A character of several bytes becomes one "_".
    const bool continuesCharacter =
        IsUtf8Continuation(c) && index > 0 && static_cast<unsigned char>(base[index - 1]) >= 0x80;
    if (!continuesCharacter) name.push_back('_');
  }
  if (name.empty()) return "shape";
  // "3d.svg" gives "_3d", since an identifier cannot start with a digit.
  if (name.front() >= '0' && name.front() <= '9') name.insert(name.begin(), '_');
  return name;
}

}  // namespace morvane
