// Fuzzes the data file reader, and checks that what it reads writes back to
// the same records.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shapefiles/data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto objects = morvane::ReadDataFile(bytes, "fuzz.dat");
  if (!objects) return 0;
  morvane::ShapeDocument document;
  document.DrawingObjects = std::move(*objects);
  std::string written = morvane::WriteDataFile(document, nullptr);
  // Only the version bytes and the largest point count may differ.
  if (written.size() != bytes.size() || written.substr(9) != bytes.substr(9)) __builtin_trap();
  return 0;
}
