// Fuzzes reading a shape file of every kind, as the open command does.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_answers.h"
#include "shapefiles/shape_file_reader.h"

// The first byte chooses the file kind (1 to 5), the twips per pixel (0 or
// 15) and the answers to the corrupt-region question; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  uint8_t choices = data[0];
  auto fileKind = morvane::FileKindFromNumber(1 + (choices & 7) % 5);
  int16_t twipsPerPixel = choices & 8 ? 0 : 15;
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  auto content = morvane::ReadShapeFile(bytes, fileKind, "fuzz", twipsPerPixel, twipsPerPixel,
                                        morvane::fuzzing::AnswersFrom(choices >> 4));
  if (content && content->objects.size() > static_cast<size_t>(morvane::kMaxObjects)) __builtin_trap();
  return 0;
}
