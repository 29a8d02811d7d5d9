#include "shapefiles/shape_file_reader.h"

#include <utility>
#include <vector>

#include "document/shape_document.h"
#include "shapefiles/data_file.h"
#include "shapefiles/region_block_format.h"
#include "shapefiles/region_block_reader.h"
#include "support/number_text.h"
#include "support/text_lines.h"

namespace morvane {
namespace {

constexpr std::string_view kNotFormFile = " is not a valid form file.";

Expected<ShapeFileContent> ContentOf(Expected<RegionBlockReading> reading) {
  if (!reading) return reading.failure();
  ShapeFileContent content;
  content.objects = std::move(reading->objects);
  content.stoppedByUser = reading->stoppedByUser;
  return content;
}

Expected<ShapeFileContent> ReadVisualBasicForm(std::string_view bytes, const std::string& path,
                                               int16_t twipsPerPixelX, int16_t twipsPerPixelY,
                                               UserDialogs& dialogs) {
  std::vector<std::string_view> lines = SplitLines(bytes);
  if (!IsVisualBasicForm(lines)) return Failure{path + std::string(kNotFormFile)};
  FormHeaderReading header = ReadFormHeader(lines, twipsPerPixelX, twipsPerPixelY);
  Expected<ShapeFileContent> content =
      ContentOf(ReadRegionBlock(lines, header.nextLine, BlockLanguage::VisualBasic, path, dialogs,
                                BlockEnd::EndFunctionOrUnitEnd));
  if (content) content->formHeader = std::move(header.header);
  return content;
}

Expected<ShapeFileContent> ReadSlashCommentedSource(std::string_view bytes, BlockLanguage language,
                                                    const std::string& path,
                                                    UserDialogs& dialogs) {
  std::vector<std::string_view> lines = SplitLines(bytes);
  size_t marker = FindMarkerLine(lines, 0, PrefixesFor(language).marker);
  if (marker == lines.size()) return ShapeFileContent{};
  return ContentOf(ReadRegionBlock(lines, marker + 1, language, path, dialogs,
                                   BlockEnd::EndFunctionOrUnitEnd));
}

Expected<ShapeFileContent> ReadData(std::string_view bytes, const std::string& path) {
  Expected<DrawingObjectList> objects = ReadDataFile(bytes, path);
  if (!objects) return objects.failure();
  ShapeFileContent content;
  content.objects = std::move(*objects);
  return content;
}

}  // namespace

Expected<ShapeFileContent> ReadShapeFile(std::string_view bytes, int fileKind,
                                         const std::string& path, int16_t twipsPerPixelX,
                                         int16_t twipsPerPixelY, UserDialogs& dialogs) {
  switch (fileKind) {
    case FileKinds::VisualBasic5:
    case FileKinds::VisualBasic4:
      return ReadVisualBasicForm(bytes, path, twipsPerPixelX, twipsPerPixelY, dialogs);
    case FileKinds::DataFile:
      return ReadData(bytes, path);
    case FileKinds::Delphi:
      return ReadSlashCommentedSource(bytes, BlockLanguage::Delphi, path, dialogs);
    case FileKinds::Cpp:
      return ReadSlashCommentedSource(bytes, BlockLanguage::Cpp, path, dialogs);
  }
  return Failure{"Unable to read " + path + ": unknown file kind " + FormatInteger(fileKind) + "."};
}

}  // namespace morvane
