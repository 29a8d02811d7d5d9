// Fuzzes the region definition block reader with arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_answers.h"
#include "shapefiles/region_block_reader.h"
#include "support/text_lines.h"

// The first byte chooses the language, where the block ends and the answers
// to the corrupt-region question; the rest is the text, read from its first
// line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  uint8_t choices = data[0];
  auto language = choices & 1 ? morvane::BlockLanguage::Delphi : morvane::BlockLanguage::VisualBasic;
  auto end = choices & 2 ? morvane::BlockEnd::EndFunctionOnly : morvane::BlockEnd::EndFunctionOrUnitEnd;
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::string_view> lines = morvane::SplitLines(text);
  auto reading = morvane::ReadRegionBlock(lines, 0, language, "fuzz", end,
                                          morvane::fuzzing::AnswersFrom(choices >> 2));
  if (reading && reading->objects.size() > static_cast<size_t>(morvane::kMaxObjects)) __builtin_trap();
  return 0;
}
