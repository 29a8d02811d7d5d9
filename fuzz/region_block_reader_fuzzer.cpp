// Fuzzes the region definition block reader with arbitrary text, and checks
// that the objects it reads, written as a block, read back the same and
// write again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_answers.h"
#include "fuzz_checks.h"
#include "shapefiles/region_block_reader.h"
#include "shapefiles/region_block_writer.h"
#include "support/text_lines.h"

namespace {

using namespace morvane;

// The block as the writers put it into a region function.
std::string WrittenBlock(const DrawingObjectList& objects, BlockLanguage language) {
  std::string text;
  TextWriter writer(text);
  WriteRegionBlockHead(writer, language);
  for (const DrawingObjectRef& object : objects) WriteObjectDefinition(writer, language, *object);
  writer.Line("End Function");
  return text;
}

ReadOutcome<RegionBlockReading> ReadBlockAfterMarker(std::string_view text, BlockLanguage language,
                                                     BlockEnd end) {
  const std::vector<std::string_view> lines = SplitLines(text);
  const size_t marker = FindMarkerLine(lines, 0, PrefixesFor(language).marker);
  return ReadRegionBlock(lines, marker + 1, language, "fuzz", end, {});
}

}  // namespace

// The first byte chooses the language, where the block ends and the answers
// to the corrupt-region question; the rest is the text, read from its first
// line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvane::fuzzing;
  if (size == 0) return 0;
  uint8_t choices = data[0];
  auto language = choices & 1 ? BlockLanguage::Delphi : BlockLanguage::VisualBasic;
  auto end = choices & 2 ? BlockEnd::EndFunctionOnly : BlockEnd::EndFunctionOrUnitEnd;
  std::vector<std::string_view> lines = SplitLines(TextOf(data + 1, size - 1));
  auto reading = ReadRegionBlock(lines, 0, language, "fuzz", end, AnswersFrom(choices >> 2));
  if (!reading) {
    Require(!reading.message().empty());
    return 0;
  }
  Require(reading->objects.size() <= static_cast<size_t>(kMaxObjects));

  const std::string written = WrittenBlock(reading->objects, language);
  auto again = ReadBlockAfterMarker(written, language, end);
  Require(again && !again->stoppedByUser && SameObjects(again->objects, reading->objects));
  Require(WrittenBlock(again->objects, language) == written);
  return 0;
}
