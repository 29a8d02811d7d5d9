#include "shapefiles/shape_file_writer.h"

#include <string_view>

#include "shapefiles/cpp_writer.h"
#include "shapefiles/data_file.h"
#include "shapefiles/delphi_writer.h"
#include "shapefiles/path_helpers.h"
#include "shapefiles/vb_form_writer.h"
#include "support/number_text.h"
#include "support/text_writer.h"

namespace morvane {
namespace {

Failure SaveFailure(const std::string& path, std::string_view reason) {
  return Failure{"Unable to save " + path + ". " + std::string(reason)};
}

// Only the file name's own last "." counts, never one in a folder name.
size_t ExtensionDot(const std::string& path) {
  const size_t nameStart = path.size() - FileNameOf(path).size();
  const size_t dot = path.rfind('.');
  return dot == std::string::npos || dot < nameStart ? std::string::npos : dot;
}

// The path with its extension replaced (or, without one, extended).
std::string CompanionPath(const std::string& path, std::string_view extension) {
  const size_t dot = ExtensionDot(path);
  std::string companion = dot == std::string::npos ? path + "." : path.substr(0, dot + 1);
  companion.append(extension);
  return companion;
}

Expected<std::vector<OutputFile>> BuildVisualBasicForm(const ShapeDocument& document, int fileKind,
                                                       const std::string& path,
                                                       const WriterSettings& settings,
                                                       const ObjectProgress& progress) {
  std::string text;
  TextWriter writer(text);
  if (Status status = WriteFormHeader(writer, document, fileKind, settings); !status) {
    return SaveFailure(path, status.message());
  }
  WriteFormDeclarations(writer);
  WriteVisualBasicRegionFunction(writer, document.DrawingObjects, settings, progress);
  WriteFormEvents(writer);
  return std::vector<OutputFile>{{path, std::move(text)}};
}

Expected<std::vector<OutputFile>> BuildDelphiFiles(const ShapeDocument& document,
                                                   const std::string& path,
                                                   const ObjectProgress& progress) {
  std::string formFilePath = CompanionPath(path, "dfm");
  if (formFilePath == path) {
    return SaveFailure(path,
                       "Its Delphi form file would have the same name; choose a name that does "
                       "not end in \".dfm\".");
  }
  const std::string fileName = FileNameOf(path);
  const std::string unitName = fileName.substr(0, fileName.rfind('.'));
  std::vector<OutputFile> files;
  files.push_back({std::move(formFilePath), WriteDelphiFormFile(document)});
  files.push_back({path, WriteDelphiUnit(document, unitName, progress)});
  return files;
}

Expected<std::vector<OutputFile>> BuildCppFiles(const ShapeDocument& document,
                                                const std::string& path,
                                                const ObjectProgress& progress) {
  std::string headerPath = CompanionPath(path, "h");
  if (headerPath == path) {
    return SaveFailure(path,
                       "Its C++ header would have the same name; choose a name that does not end "
                       "in \".h\".");
  }
  CppFiles cppFiles = WriteCppFiles(document, FileNameOf(headerPath), progress);
  std::vector<OutputFile> files;
  files.push_back({std::move(headerPath), std::move(cppFiles.header)});
  files.push_back({path, std::move(cppFiles.source)});
  return files;
}

}  // namespace

Expected<std::vector<OutputFile>> BuildShapeFiles(const ShapeDocument& document, int fileKind,
                                                  const std::string& path,
                                                  const WriterSettings& settings,
                                                  const ObjectProgress& progress) {
  switch (fileKind) {
    case FileKinds::VisualBasic5:
    case FileKinds::VisualBasic4:
      return BuildVisualBasicForm(document, fileKind, path, settings, progress);
    case FileKinds::DataFile:
      return std::vector<OutputFile>{{path, WriteDataFile(document, progress)}};
    case FileKinds::Delphi:
      return BuildDelphiFiles(document, path, progress);
    case FileKinds::Cpp:
      return BuildCppFiles(document, path, progress);
  }
  return SaveFailure(
      path, "There is no file kind " + FormatInteger(fileKind) + "; the kinds are 1 to 5.");
}

}  // namespace morvane
