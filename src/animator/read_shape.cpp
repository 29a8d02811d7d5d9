/*
 * Decides how to read a source shape from the ending of its name. A name ending in ".dat" goes to
 * the data-file reader, whose object list is wrapped as a region-block reading; any other name is
 * read as a form. The form path splits the bytes into lines, finds the marker line and checks that
 * "End Function" follows somewhere after it. Only then does it hand the lines after the marker to
 * the region-block reader, which can stop with a question drawn from answers. The name checks
 * share one test that refuses empty names and names holding wildcards or a zero byte before the
 * file system is asked.
 */
#include "animator/read_shape.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "shapefiles/data_file.h"
#include "shapefiles/region_block_format.h"
#include "support/file_io.h"
#include "support/text_lines.h"

namespace morvane {
namespace {

constexpr std::string_view kDataFileEnding = ".dat";
constexpr std::string_view kEndFunctionLine = "End Function";
// Characters that make a name name no file: wildcards, and the one byte no
// file name here may hold.
constexpr std::string_view kNoFileCharacters{"*?\0", 3};

ReadOutcome<RegionBlockReading> ReadData(std::string_view bytes, const std::string& path) {
  Expected<DrawingObjectList> objects = ReadDataFile(bytes, path);
  if (!objects) return objects.failure();
  return RegionBlockReading{std::move(*objects)};
}

// The block must be closed by "End Function": without it the form is
// unreadable rather than read to its end.
bool HasEndFunctionFrom(const std::vector<std::string_view>& lines, size_t start) {
  for (size_t index = start; index < lines.size(); ++index) {
    if (lines[index] == kEndFunctionLine) return true;
  }
  return false;
}

ReadOutcome<RegionBlockReading> ReadForm(std::string_view bytes, const std::string& path,
                                         const ReadAnswers& answers) {
  std::vector<std::string_view> lines = SplitLines(bytes);
  size_t marker = FindMarkerLine(lines, 0, kVisualBasicPrefixes.marker);
  // The block starts on the line after the marker, so a marker on the last line, or a position at
  // or past the end, leaves no block line to read.
  if (marker + 1 >= lines.size()) return Failure{"No Shaped Form Information in " + path + "!"};
  if (!HasEndFunctionFrom(lines, marker + 1)) {
    return Failure{path + ": the region definition block is not followed by \"End Function\"."};
  }
  return ReadRegionBlock(lines, marker + 1, BlockLanguage::VisualBasic, path,
                         BlockEnd::EndFunctionOnly, answers);
}

bool CanNameAFile(const std::string& path) {
  // The view is built with an explicit length of three, so find_first_of also looks for the zero
  // byte, which a view built from the literal alone would drop.
  return !path.empty() && path.find_first_of(kNoFileCharacters) == std::string::npos;
}

}  // namespace

bool NamesExistingFile(const std::string& path) { return CanNameAFile(path) && FileExists(path); }

bool NamesFolder(const std::string& path) {
  std::error_code failed;
  // The error_code overload makes a failed lookup read as false instead of throwing.
  return CanNameAFile(path) && std::filesystem::is_directory(path, failed);
}

// Case matters: "shape.DAT" is read as a form.
bool NamesDataFile(std::string_view path) { return path.ends_with(kDataFileEnding); }

ReadOutcome<RegionBlockReading> ReadShape(std::string_view bytes, const std::string& path,
                                          const ReadAnswers& answers) {
  if (NamesDataFile(path)) return ReadData(bytes, path);
  return ReadForm(bytes, path, answers);
}

}  // namespace morvane
