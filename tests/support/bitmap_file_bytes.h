// BMP files built byte by byte for the picture readers' tests, with every
// header field the readers look at under the test's control.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morvane::testing {

struct BitmapFileSpec {
  int width = 0;
  int height = 0;  // rows as seen; the file's field is negative when topDown
  int bitsPerPixel = 1;
  bool topDown = false;
  uint32_t headerBytes = 40;
  uint32_t compression = 0;
  uint32_t coloursUsed = 0;  // the field as written; 0 means all 2^bits
  // 0x00BBGGRR entries, written as the palette (coloursUsed of them, or
  // 2^bits when that is 0, missing ones black).
  std::vector<uint32_t> palette = {};
  // Row by row from the top: palette indices, or colours 0x00BBGGRR for 24
  // and 32 bits.
  std::vector<uint32_t> pixels = {};
  // Bytes cut off the end of the file.
  size_t cutShortBy = 0;
};

std::string BitmapFileBytes(const BitmapFileSpec& spec);

// The spec's pixel (x, y) as a colour, as a viewer shows it.
uint32_t SpecColour(const BitmapFileSpec& spec, int x, int y);

}  // namespace morvane::testing
