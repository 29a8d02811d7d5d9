// FileKind: the kind of file a shape was last saved or opened as, and its
// number as the settings store it and the save dialog's filter index counts.
#pragma once

namespace morvane {

enum class FileKind { VisualBasic5 = 1, VisualBasic4 = 2, DataFile = 3, Delphi = 4, Cpp = 5 };

// A number that names no kind is a Visual Basic 5 form, the default kind.
constexpr FileKind FileKindFromNumber(int number) {
  if (number < static_cast<int>(FileKind::VisualBasic5) || number > static_cast<int>(FileKind::Cpp)) {
    return FileKind::VisualBasic5;
  }
  return static_cast<FileKind>(number);
}

constexpr int NumberOfFileKind(FileKind kind) { return static_cast<int>(kind); }

constexpr bool IsVisualBasicKind(FileKind kind) {
  return kind == FileKind::VisualBasic5 || kind == FileKind::VisualBasic4;
}

}  // namespace morvane
