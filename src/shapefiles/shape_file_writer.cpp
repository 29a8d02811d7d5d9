/*
 * Builds each output file of a saved shape in memory. BuildShapeFiles finds the kind's row in the
 * file-kind table and calls its writer. A Visual Basic form is one text made of the header, the
 * declarations, the region function and the event procedures. A data file is one file. A Delphi
 * unit or C++ source also gets a companion file named by swapping the extension, and the companion
 * is listed first. Every refusal is a Failure that starts "Unable to save <path>. ", and nothing
 * is built when one occurs.
 */
#include "shapefiles/shape_file_writer.h"

#include <string_view>

#include "shapefiles/cpp_writer.h"
#include "shapefiles/data_file.h"
#include "shapefiles/delphi_writer.h"
#include "shapefiles/file_kinds.h"
#include "shapefiles/path_helpers.h"
#include "shapefiles/region_function_objects.h"
#include "shapefiles/vb_form_writer.h"
#include "support/file_buffer.h"
#include "support/number_text.h"
#include "support/text_writer.h"

namespace morvane {
namespace {

// For example SaveFailure("a.pas", "Why.") gives "Unable to save a.pas. Why.".
Failure SaveFailure(const std::string& path, std::string_view reason) {
  return Failure{"Unable to save " + path + ". " + std::string(reason)};
}

// Only the file name's own last "." counts, never one in a folder name.
size_t ExtensionDot(const std::string& path) {
  // nameStart is the index where the file name begins. If "my.dir/shape" gives the name "shape",
  // nameStart is 7 and the dot at 2 is ignored.
  const size_t nameStart = path.size() - FileNameOf(path).size();
  const size_t dot = path.rfind('.');
  return dot == std::string::npos || dot < nameStart ? std::string::npos : dot;
}

// The path with its extension replaced (or, without one, extended) by the
// kind's companion extension.
std::string CompanionPath(const std::string& path, FileKind fileKind) {
  const size_t dot = ExtensionDot(path);
  // "unit.pas" keeps "unit." and "unit" becomes "unit.". The row's companion extension is appended
  // right after that dot, so the table stores it without a leading dot.
  std::string companion = dot == std::string::npos ? path + "." : path.substr(0, dot + 1);
  // fileKind must have a row. This is reached only through a row's own writer.
  companion.append(FindFileKindRow(fileKind)->companionExtension);
  return companion;
}

// A braced list would copy the bytes: its elements cannot be moved from.
std::vector<OutputFile> OneFile(const std::string& path, std::string bytes) {
  std::vector<OutputFile> files;
  files.push_back({path, std::move(bytes)});
  return files;
}

}  // namespace

Expected<std::vector<OutputFile>> BuildVisualBasicFiles(const ShapeDocument& document,
                                                        FileKind fileKind, const std::string& path,
                                                        const WriterSettings& settings,
                                                        const ObjectProgress& progress) {
  // The buffer is reserved up to the bound for the objects, so appending the text does not
  // reallocate it as it grows.
  std::string text = ReserveFileBuffer(GeneratedTextSizeBound(document.DrawingObjects));
  TextWriter writer(text);
  // The header is written first because only it can fail. On a failure the text is dropped and no
  // file is returned.
  if (Status status = WriteFormHeader(writer, document, fileKind, settings); !status) {
    return SaveFailure(path, status.message());
  }
  WriteFormDeclarations(writer);
  WriteVisualBasicRegionFunction(writer, document.DrawingObjects, settings, progress);
  WriteFormEvents(writer);
  return OneFile(path, std::move(text));
}

Expected<std::vector<OutputFile>> BuildDataFileFiles(const ShapeDocument& document, FileKind,
                                                     const std::string& path,
                                                     const WriterSettings&,
                                                     const ObjectProgress& progress) {
  return OneFile(path, WriteDataFile(document, progress));
}

Expected<std::vector<OutputFile>> BuildDelphiFiles(const ShapeDocument& document,
                                                   FileKind fileKind, const std::string& path,
                                                   const WriterSettings&,
                                                   const ObjectProgress& progress) {
  std::string formFilePath = CompanionPath(path, fileKind);
  // A path that already ends in the companion's extension, such as "unit.dfm", would give
  // "unit.dfm" back, and the unit would overwrite its own form file.
  if (formFilePath == path) {
    return SaveFailure(path,
                       "Its Delphi form file would have the same name; choose a name that does "
                       "not end in \".dfm\".");
  }
  const std::string fileName = FileNameOf(path);
  // The unit name is the file name up to its last dot: "Main.pas" gives "Main". A name without a
  // dot stays whole, since substr up to npos keeps everything.
  const std::string unitName = fileName.substr(0, fileName.rfind('.'));
  std::vector<OutputFile> files;
  // The form file goes before the unit, as promised to callers.
  files.push_back({std::move(formFilePath), WriteDelphiFormFile(document)});
  files.push_back({path, WriteDelphiUnit(document, unitName, progress)});
  return files;
}

Expected<std::vector<OutputFile>> BuildCppFiles(const ShapeDocument& document, FileKind fileKind,
                                                const std::string& path, const WriterSettings&,
                                                const ObjectProgress& progress) {
  std::string headerPath = CompanionPath(path, fileKind);
  if (headerPath == path) {
    return SaveFailure(path,
                       "Its C++ header would have the same name; choose a name that does not end "
                       "in \".h\".");
  }
  // The source is given the header's file name, not the path, so it can refer to its header by
  // name alone.
  CppFiles cppFiles = WriteCppFiles(document, FileNameOf(headerPath), progress);
  std::vector<OutputFile> files;
  files.push_back({std::move(headerPath), std::move(cppFiles.header)});
  files.push_back({path, std::move(cppFiles.source)});
  return files;
}

Expected<std::vector<OutputFile>> BuildShapeFiles(const ShapeDocument& document, FileKind fileKind,
                                                  const std::string& path,
                                                  const WriterSettings& settings,
                                                  const ObjectProgress& progress) {
  const FileKindRow* row = FindFileKindRow(fileKind);
  if (!row) {
    // The error names the kind's number, for example "There is no file kind 7; the kinds are 1 to
    // 5.".
    return SaveFailure(path, "There is no file kind " + FormatInteger(NumberOfFileKind(fileKind)) +
                                 "; the kinds are 1 to 5.");
  }
  return row->write(document, fileKind, path, settings, progress);
}

}  // namespace morvane
