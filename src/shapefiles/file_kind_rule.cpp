/*
 * Maps a file name's last four characters, in exact case, to a file kind, and each kind back to
 * the extension it is saved with.
 */
#include "shapefiles/file_kind_rule.h"

#include "document/shape_document.h"

namespace morvane {

FileKindChoice ChooseFileKind(std::string_view path, int currentFileKind) {
  // Names shorter than four characters get an empty ending and fall to the unrecognised case.
  std::string_view ending = path.size() >= 4 ? path.substr(path.size() - 4) : std::string_view();
  if (ending == ".cpp") return {FileKinds::Cpp};
  if (ending == ".dat") return {FileKinds::DataFile};
  if (ending == ".pas") return {FileKinds::Delphi};
  if (ending == ".frm") {
    bool visualBasic =
        currentFileKind == FileKinds::VisualBasic5 || currentFileKind == FileKinds::VisualBasic4;
    // For example "a.frm" with VisualBasic4 current stays VisualBasic4, while with Delphi current
    // it becomes VisualBasic5.
    return {visualBasic ? currentFileKind : FileKinds::VisualBasic5};
  }
  return {FileKinds::VisualBasic5, false};
}

std::string_view ExtensionOfFileKind(int fileKind) {
  switch (fileKind) {
    case FileKinds::DataFile:
      return ".dat";
    case FileKinds::Delphi:
      return ".pas";
    case FileKinds::Cpp:
      return ".cpp";
    default:
      return ".frm";
  }
}

}  // namespace morvane
