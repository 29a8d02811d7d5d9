#include "animator/read_shape.h"

#include <string_view>
#include <utility>
#include <vector>

#include "animator/ostrane_texts.h"
#include "document/document_commands.h"
#include "shapefiles/data_file.h"
#include "shapefiles/region_block_format.h"
#include "shapefiles/region_block_reader.h"
#include "support/expected.h"
#include "support/file_io.h"
#include "support/text_lines.h"

namespace morvane {
namespace {

constexpr std::string_view kDataFileEnding = ".dat";
constexpr std::string_view kEndFunctionLine = "End Function";
// Characters that make a name name no file: wildcards, and the one byte no
// file name here may hold.
constexpr std::string_view kNoFileCharacters{"*?\0", 3};

void Tell(UserDialogs& dialogs, std::string text, MessageIcon icon, std::string_view title) {
  MessageRequest request;
  request.text = std::move(text);
  request.title = title;
  request.icon = icon;
  dialogs.ShowMessage(request);
}

bool ReadData(std::string_view bytes, const std::string& path, DrawingObjectList& shape,
              UserDialogs& dialogs) {
  Expected<DrawingObjectList> objects = ReadDataFile(bytes, path);
  if (!objects) {
    Tell(dialogs, objects.message(), MessageIcon::Error, kProgramTitle);
    return false;
  }
  shape = std::move(*objects);
  return true;
}

// The block must be closed by "End Function": without it the form is
// unreadable rather than read to its end.
bool HasEndFunctionFrom(const std::vector<std::string_view>& lines, size_t start) {
  for (size_t index = start; index < lines.size(); ++index) {
    if (lines[index] == kEndFunctionLine) return true;
  }
  return false;
}

bool ReadForm(std::string_view bytes, const std::string& path, DrawingObjectList& shape,
              UserDialogs& dialogs) {
  std::vector<std::string_view> lines = SplitLines(bytes);
  size_t marker = FindMarkerLine(lines, 0, kVisualBasicPrefixes.marker);
  if (marker + 1 >= lines.size()) {
    Tell(dialogs, "No Shaped Form Information in " + path + "!", MessageIcon::Error,
         kOstraneTitle);
    return false;
  }
  if (!HasEndFunctionFrom(lines, marker + 1)) {
    Tell(dialogs, path + ": the region definition block is not followed by \"End Function\".",
         MessageIcon::Error, kOstraneTitle);
    return false;
  }
  Expected<RegionBlockReading> reading = ReadRegionBlock(
      lines, marker + 1, BlockLanguage::VisualBasic, path, dialogs, BlockEnd::EndFunctionOnly);
  if (!reading) {
    Tell(dialogs, reading.message(), MessageIcon::Error, kOstraneTitle);
    return false;
  }
  if (reading->stoppedByUser) return false;
  shape = std::move(reading->objects);
  return true;
}

}  // namespace

bool NamesExistingFile(const std::string& path) {
  if (path.empty() || path.find_first_of(kNoFileCharacters) != std::string::npos) return false;
  return FileExists(path);
}

bool ReadShape(const std::string& path, DrawingObjectList& shape, UserDialogs& dialogs) {
  shape.clear();
  if (!NamesExistingFile(path)) {
    Tell(dialogs, path + " does not exist.", MessageIcon::Warning, kProgramTitle);
    return false;
  }
  Expected<std::string> bytes = ReadWholeFile(path);
  if (!bytes) {
    Tell(dialogs, bytes.message(), MessageIcon::Error, kOstraneTitle);
    return false;
  }
  if (path.ends_with(kDataFileEnding)) return ReadData(*bytes, path, shape, dialogs);
  return ReadForm(*bytes, path, shape, dialogs);
}

}  // namespace morvane
