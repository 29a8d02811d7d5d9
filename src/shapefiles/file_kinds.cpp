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

}  // namespace

const FileKindRow* FindFileKindRow(FileKind kind) {
  for (const FileKindRow& row : kFileKinds) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

// Kinds that share an extension (the two forms) keep the current one when it
// is among them, otherwise the first.
FileKindChoice ChooseFileKind(std::string_view path, FileKind currentFileKind) {
  std::string_view ending = path.size() >= 4 ? path.substr(path.size() - 4) : std::string_view();
  const FileKindRow* first = nullptr;
  for (const FileKindRow& row : kFileKinds) {
    if (row.extension != ending) continue;
    if (row.kind == currentFileKind) return {currentFileKind};
    if (!first) first = &row;
  }
  if (first) return {first->kind};
  return {FileKind::VisualBasic5, false};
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
