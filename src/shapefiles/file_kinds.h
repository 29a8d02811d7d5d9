// The kinds of shape file, one row each: the extension a kind is saved with,
// its entries in the save and open dialogs' filters, its companion file, its
// writer and its reader; and which kind a file name holds.
#pragma once

#include <string>
#include <string_view>

#include "document/file_kind.h"
#include "shapefiles/shape_file_reader.h"
#include "shapefiles/shape_file_writer.h"

namespace morvane {

inline constexpr std::string_view kUnknownFileKindMessage =
    "Unable to determine the file type from the file name.  Form file will be assumed.";

using ShapeFileReaderFunction = ReadOutcome<ShapeFileContent> (*)(const ShapeFileSource&,
                                                                  const ReadAnswers&);

struct FileKindRow {
  FileKind kind;
  std::string_view extension;            // ".frm"
  std::string_view saveFilterEntry;      // "Name|pattern", at the kind's filter index
  std::string_view openFilterEntry;      // empty: the entry of an earlier kind covers it
  std::string_view companionExtension;   // written beside the file, e.g. "dfm"; empty: none
  ShapeFilesWriterFunction write;
  ShapeFileReaderFunction read;
};

// The row of kind; nullptr for a value that names no kind.
const FileKindRow* FindFileKindRow(FileKind kind);

struct FileKindChoice {
  FileKind fileKind = FileKind::VisualBasic5;
  bool recognised = true;  // false: the name gave no kind and a form is assumed
};

// ".cpp" C++, ".dat" data file, ".pas" Delphi, ".frm" keeps a Visual Basic
// kind and is otherwise Visual Basic 5, in any letter case; anything else is
// assumed to be a Visual Basic 5 form.
FileKindChoice ChooseFileKind(std::string_view path, FileKind currentFileKind);

// The kind a save writes into name: the one its extension names, as
// ChooseFileKind reads it, so a file never holds a kind its name denies and
// no companion lands beside a name of another kind. chosenFileKind decides
// between the two forms (".frm") and for a name of no known kind.
FileKind FileKindToSave(std::string_view name, FileKind chosenFileKind);

// The extension each kind is saved with: ".frm", ".frm", ".dat", ".pas", ".cpp".
std::string_view ExtensionOfFileKind(FileKind fileKind);

// The save dialog's filter: one entry for each kind, in the kinds' order, so
// the filter index is the kind's number.
std::string SaveDialogFilter();

// The open dialog's filter: one entry for each kind that can be told apart by its name.
std::string OpenDialogFilter();

}  // namespace morvane
