#include "shapefiles/file_kinds.h"

#include <array>

namespace morvane {
namespace {

constexpr std::array<FileKindRow, 5> kFileKinds{{
    {FileKind::VisualBasic5, ".frm", "VB5 or 6 Form Files (*.frm)|*.frm;",
     "Form Files (*.frm)|*.frm;", "", BuildVisualBasicFiles, ReadVisualBasicForm},
    {FileKind::VisualBasic4, ".frm", "VB4 Form Files (*.frm)|*.frm;", "", "",
     BuildVisualBasicFiles, ReadVisualBasicForm},
    {FileKind::DataFile, ".dat", "Data Files (*.dat)|*.dat;", "Data Files (*.dat)|*.dat", "",
     BuildDataFileFiles, ReadDataFileShape},
    {FileKind::Delphi, ".pas", "Delphi Forms (*.pas)|*.pas;", "Delphi Forms (*.pas)|*.pas;", "dfm",
     BuildDelphiFiles, ReadDelphiUnit},
    {FileKind::Cpp, ".cpp", "C++ Source Code (*.cpp)|*.cpp;", "C++ Source Code (*.cpp)|*.cpp", "h",
     BuildCppFiles, ReadCppSource},
}};

// Filter entries are joined by "|"; an empty entry is left out.
template <typename Entry>
std::string JoinFilterEntries(Entry entryOf) {
  std::string filter;
  for (const FileKindRow& row : kFileKinds) {
    std::string_view entry = entryOf(row);
    if (entry.empty()) continue;
    if (!filter.empty()) filter.push_back('|');
    filter.append(entry);
  }
  return filter;
}

// The row whose extension ends path, in its exact letter case, so what a save
// writes opens again as what it is; between kinds that share an extension
// (the two forms) preferred when it is among them, else the first.
const FileKindRow* RowOfName(std::string_view path, FileKind preferred) {
  const FileKindRow* first = nullptr;
  for (const FileKindRow& row : kFileKinds) {
    if (!path.ends_with(row.extension)) continue;
    if (row.kind == preferred) return &row;
    if (!first) first = &row;
  }
  return first;
}

}  // namespace

const FileKindRow* FindFileKindRow(FileKind kind) {
  for (const FileKindRow& row : kFileKinds) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

FileKindChoice ChooseFileKind(std::string_view path, FileKind currentFileKind) {
  const FileKindRow* row = RowOfName(path, currentFileKind);
  if (row) return {row->kind};
  return {FileKind::VisualBasic5, false};
}

FileKind FileKindToSave(std::string_view name, FileKind chosenFileKind) {
  const FileKindRow* row = RowOfName(name, chosenFileKind);
  return row ? row->kind : chosenFileKind;
}

std::string_view ExtensionOfFileKind(FileKind fileKind) {
  const FileKindRow* row = FindFileKindRow(fileKind);
  return row ? row->extension : kFileKinds.front().extension;
}

std::string SaveDialogFilter() {
  return JoinFilterEntries([](const FileKindRow& row) { return row.saveFilterEntry; });
}

std::string OpenDialogFilter() {
  return JoinFilterEntries([](const FileKindRow& row) { return row.openFilterEntry; });
}

}  // namespace morvane
