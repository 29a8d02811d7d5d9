/*
 * Builds BMP file bytes from a BitmapFileSpec and gives the colour a viewer would show for one of
 * its pixels. Row packs one image row into file form. BitmapFileBytes writes the 14-byte file
 * header, then the info header padded or cut to headerBytes, the palette, the rows in file order,
 * and finally drops cutShortBy bytes. All numbers are written little-endian.
 */
#include "bitmap_file_bytes.h"

namespace morvane::testing {
namespace {

// The low byte is written first, so 0x1234 becomes 0x34, 0x12.
void Put16(std::string& bytes, uint32_t value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>((value >> 8) & 0xFF);
}
void Put32(std::string& bytes, uint32_t value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}
// Colours are 0x00BBGGRR, so bits 16 to 23 hold blue and are written first.
void PutBlueGreenRed(std::string& bytes, uint32_t colour) {
  bytes += static_cast<char>((colour >> 16) & 0xFF);
  bytes += static_cast<char>((colour >> 8) & 0xFF);
  bytes += static_cast<char>(colour & 0xFF);
}

std::string Row(const BitmapFileSpec& spec, int y) {
  std::string row;
  // pixels is row-major from the top, and y counts rows from the top as well.
  const uint32_t* pixels = spec.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(spec.width);
  if (spec.bitsPerPixel > 8) {
    // Blue, green, red and a zero byte, as many of them as a pixel takes.
    for (int x = 0; x < spec.width; ++x) {
      std::string pixel;
      PutBlueGreenRed(pixel, pixels[x]);
      pixel += '\0';
      // Only bitsPerPixel / 8 of the four bytes are kept: three for 24 bits, all four for 32.
      row += pixel.substr(0, static_cast<size_t>(spec.bitsPerPixel / 8));
    }
  } else {
    // Packing starts from the high bits. At 4 bits, perByte is 2 and indices 3 then 5 make 0x35.
    // Slots past the width are filled with 0.
    const int perByte = 8 / spec.bitsPerPixel;
    for (int x = 0; x < spec.width; x += perByte) {
      unsigned byte = 0;
      for (int part = 0; part < perByte; ++part) {
        const unsigned index = x + part < spec.width ? pixels[x + part] : 0;
        byte |= index << (8 - spec.bitsPerPixel * (part + 1));
      }
      row += static_cast<char>(byte);
    }
  }
  while (row.size() % 4 != 0) row += '\0';
  return row;
}

}  // namespace

std::string BitmapFileBytes(const BitmapFileSpec& spec) {
  // There is no palette above 8 bits. Otherwise the palette has coloursUsed entries, or 2^bits
  // when that is 0.
  const uint32_t entries = spec.bitsPerPixel > 8 ? 0
                           : spec.coloursUsed != 0 ? spec.coloursUsed
                                                   : 1u << spec.bitsPerPixel;
  std::string rows;
  for (int fileRow = 0; fileRow < spec.height; ++fileRow) {
    // A bottom-up file stores the bottom image row first.
    rows += Row(spec, spec.topDown ? fileRow : spec.height - 1 - fileRow);
  }
  // For example, an 8-bit file with a full palette and a 40-byte header has its pixels at 14 + 40
  // + 1024 = 1078.
  const uint32_t pixelOffset = 14 + spec.headerBytes + 4 * entries;
  std::string bytes = "BM";
  Put32(bytes, pixelOffset + static_cast<uint32_t>(rows.size()));
  Put32(bytes, 0);
  Put32(bytes, pixelOffset);
  Put32(bytes, spec.headerBytes);
  Put32(bytes, static_cast<uint32_t>(spec.width));
  // A top-down file's height is negated and written in two's complement.
  Put32(bytes, static_cast<uint32_t>(spec.topDown ? -spec.height : spec.height));
  Put16(bytes, 1);
  Put16(bytes, static_cast<uint32_t>(spec.bitsPerPixel));
  Put32(bytes, spec.compression);
  Put32(bytes, static_cast<uint32_t>(rows.size()));
  Put32(bytes, 2835);
  Put32(bytes, 2835);
  Put32(bytes, spec.coloursUsed);
  Put32(bytes, 0);
  // The fields above fill 40 bytes after the file header. A larger headerBytes is padded with
  // zeros, and a smaller one cuts the fields short.
  bytes.resize(14 + spec.headerBytes, '\0');
  for (uint32_t entry = 0; entry < entries; ++entry) {
    PutBlueGreenRed(bytes, entry < spec.palette.size() ? spec.palette[entry] : 0);
    bytes += '\0';
  }
  bytes += rows;
  // std::min keeps an over-large cutShortBy from underflowing; the result is then empty.
  bytes.resize(bytes.size() - std::min(spec.cutShortBy, bytes.size()));
  return bytes;
}

uint32_t SpecColour(const BitmapFileSpec& spec, int x, int y) {
  const uint32_t value = spec.pixels[static_cast<size_t>(y) * static_cast<size_t>(spec.width) + static_cast<size_t>(x)];
  if (spec.bitsPerPixel > 8) return value;
  // An index past the palette reads as black, just as missing palette entries are written as 0.
  return value < spec.palette.size() ? spec.palette[value] : 0;
}

}  // namespace morvane::testing
