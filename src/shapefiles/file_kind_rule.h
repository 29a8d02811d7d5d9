// Which kind of shape file a name holds, judged by its last four characters.
#pragma once

#include <string_view>

namespace morvane {

inline constexpr std::string_view kUnknownFileKindMessage =
    "Unable to determine the file type from the file name.  Form file will be assumed.";

struct FileKindChoice {
  int fileKind = 1;
  bool recognised = true;  // false: the name gave no kind and a form is assumed
};

// ".cpp" 5, ".dat" 3, ".pas" 4, ".frm" keeps a Visual Basic kind (1 or 2)
// and is otherwise 1; anything else is assumed to be a form (1). Exact case.
FileKindChoice ChooseFileKind(std::string_view path, int currentFileKind);

// The extension each kind is saved with: ".frm", ".frm", ".dat", ".pas", ".cpp".
std::string_view ExtensionOfFileKind(int fileKind);

}  // namespace morvane
