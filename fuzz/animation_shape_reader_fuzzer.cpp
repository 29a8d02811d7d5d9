// Fuzzes reading one of the animation's source shapes, form or data file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "animator/read_shape.h"
#include "fuzz_answers.h"

// The first byte chooses a form or a data file and the answers to the
// corrupt-region question; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  uint8_t choices = data[0];
  const std::string path = choices & 1 ? "fuzz.dat" : "fuzz.frm";
  std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  auto reading = morvane::ReadShape(bytes, path, morvane::fuzzing::AnswersFrom(choices >> 1));
  if (reading && reading->objects.size() > static_cast<size_t>(morvane::kMaxObjects)) __builtin_trap();
  if (!reading && reading.message().empty()) __builtin_trap();
  return 0;
}
