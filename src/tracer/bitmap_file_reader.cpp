#include "tracer/bitmap_file_reader.h"

#include <cstring>
#include <vector>

#include "support/file_io.h"
#include "tracer/picture_box_image.h"

namespace morvane {
namespace {

constexpr size_t kFileHeaderBytes = 14;
// The file header and the info header's own size field.
constexpr size_t kHeaderSizeEnd = kFileHeaderBytes + 4;
// The Windows 3 header; later ones only add fields after it.
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint32_t kLargestInfoHeaderBytes = 124;
constexpr uint32_t kUncompressed = 0;
constexpr Colour kWhite = 0xFFFFFF;

uint32_t Read32(const uint8_t* bytes) {
  return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}
uint16_t Read16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }

// A colour of the file's blue, green, red byte order as 0x00BBGGRR.
Colour ColourOf(const uint8_t* blueGreenRed) {
  return Colour{blueGreenRed[2]} | Colour{blueGreenRed[1]} << 8 | Colour{blueGreenRed[0]} << 16;
}

Failure CutShort(const std::string& path, uint64_t needed, size_t held) {
  return Failure{"Unable to read " + path + ": the bitmap is cut short; its headers call for " +
                 std::to_string(needed) + " bytes and the file holds " + std::to_string(held) +
                 "."};
}

struct BitmapLayout {
  int width = 0;
  int height = 0;
  RowOrder order = RowOrder::BottomUp;
  int bitsPerPixel = 0;
  uint32_t paletteEntries = 0;
  uint32_t pixelOffset = 0;
  uint32_t headerBytes = 0;

  // Each row is padded to a multiple of four bytes.
  size_t RowBytes() const {
    return (static_cast<size_t>(width) * static_cast<size_t>(bitsPerPixel) + 31) / 32 * 4;
  }
  size_t PaletteOffset() const { return kFileHeaderBytes + headerBytes; }
};

// The layout the headers give when this reader takes the file, nothing when
// it leaves the file to the codecs.
std::optional<BitmapLayout> LayoutOf(const uint8_t* header, uint32_t headerBytes) {
  BitmapLayout layout;
  layout.pixelOffset = Read32(&header[10]);
  layout.headerBytes = headerBytes;
  const uint8_t* info = &header[kFileHeaderBytes];
  const auto width = static_cast<int32_t>(Read32(info + 4));
  const auto height = static_cast<int32_t>(Read32(info + 8));
  const uint16_t planes = Read16(info + 12);
  layout.bitsPerPixel = Read16(info + 14);
  const uint32_t compression = Read32(info + 16);
  const uint32_t coloursUsed = Read32(info + 32);
  if (planes != 1 || compression != kUncompressed) return std::nullopt;
  // Later headers may carry an alpha mask the codecs honour.
  if (layout.bitsPerPixel == 32 && layout.headerBytes != kInfoHeaderBytes) return std::nullopt;
  if (width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
  layout.width = width;
  layout.height = height < 0 ? -height : height;
  layout.order = height < 0 ? RowOrder::TopDown : RowOrder::BottomUp;
  if (layout.width > kLargestTracedPictureSide || layout.height > kLargestTracedPictureSide) return std::nullopt;
  switch (layout.bitsPerPixel) {
    case 1: case 4: case 8: {
      const uint32_t possible = 1u << layout.bitsPerPixel;
      if (coloursUsed > possible) return std::nullopt;
      layout.paletteEntries = coloursUsed == 0 ? possible : coloursUsed;
      break;
    }
    case 24: case 32: break;
    default: return std::nullopt;
  }
  return layout;
}

constexpr std::optional<BitmapLayout> kLeftToTheCodecs;

// The layout of a bitmap this reader takes, checked against the file's
// size before the picture's memory is taken: a short file must not cost a
// full picture.
Expected<std::optional<BitmapLayout>> ReadLayout(std::string_view bytes, const std::string& path) {
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  if (bytes.size() < 2 || data[0] != 'B' || data[1] != 'M') return kLeftToTheCodecs;
  if (bytes.size() < kHeaderSizeEnd) return CutShort(path, kHeaderSizeEnd, bytes.size());
  const uint32_t headerBytes = Read32(&data[kFileHeaderBytes]);
  if (headerBytes < kInfoHeaderBytes || headerBytes > kLargestInfoHeaderBytes) return kLeftToTheCodecs;
  if (bytes.size() < kFileHeaderBytes + headerBytes) {
    return CutShort(path, kFileHeaderBytes + headerBytes, bytes.size());
  }
  const std::optional<BitmapLayout> layout = LayoutOf(data, headerBytes);
  if (!layout) return kLeftToTheCodecs;
  const size_t paletteEnd = layout->PaletteOffset() + 4 * size_t{layout->paletteEntries};
  if (layout->pixelOffset < paletteEnd) {
    return Failure{"Unable to read " + path + ": the bitmap's pixels start at byte " +
                   std::to_string(layout->pixelOffset) + ", inside its headers and palette, which end at byte " +
                   std::to_string(paletteEnd) + "."};
  }
  const uint64_t end = uint64_t{layout->pixelOffset} +
                       uint64_t{layout->RowBytes()} * static_cast<uint32_t>(layout->height);
  if (end > bytes.size()) return CutShort(path, end, bytes.size());
  return layout;
}

TracedPicture ReadIndexedRows(const uint8_t* data, const BitmapLayout& layout) {
  std::vector<Colour> palette;
  for (size_t entry = 0; entry < layout.paletteEntries; ++entry) {
    palette.push_back(ColourOf(data + layout.PaletteOffset() + 4 * entry));
  }
  // Two-colour pictures are black and white where the file names fewer, as
  // the codecs read them; deeper ones are black past their palette.
  if (layout.bitsPerPixel == 1 && palette.size() < 2) palette.push_back(kWhite);
  TracedPicture picture = TracedPicture::Indexed(layout.width, layout.height, layout.bitsPerPixel,
                                                 std::move(palette), layout.order);
  // The rows go from the file into the picture in one copy, as they lie.
  std::memcpy(picture.IndexBytes(), data + layout.pixelOffset, picture.IndexByteCount());
  return picture;
}

TracedPicture ReadColourRows(const uint8_t* data, const BitmapLayout& layout) {
  const size_t bytesPerPixel = static_cast<size_t>(layout.bitsPerPixel) / 8;
  const size_t rowBytes = layout.RowBytes();
  Raster colours(layout.width, layout.height, 0);
  for (int fileRow = 0; fileRow < layout.height; ++fileRow) {
    const uint8_t* row = data + layout.pixelOffset + rowBytes * static_cast<size_t>(fileRow);
    const int y = layout.order == RowOrder::BottomUp ? layout.height - 1 - fileRow : fileRow;
    for (int x = 0; x < layout.width; ++x) colours.SetPixel(x, y, ColourOf(&row[bytesPerPixel * static_cast<size_t>(x)]));
  }
  return TracedPicture(std::move(colours));
}

}  // namespace

Expected<std::optional<TracedPicture>> ReadPlainBitmap(std::string_view bytes,
                                                       const std::string& path) {
  Expected<std::optional<BitmapLayout>> layout = ReadLayout(bytes, path);
  if (!layout) return layout.failure();
  if (!*layout) return std::optional<TracedPicture>();
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
  if ((*layout)->bitsPerPixel <= 8) return std::optional(ReadIndexedRows(data, **layout));
  return std::optional(ReadColourRows(data, **layout));
}

Expected<TracedPicture> LoadTracedPicture(const std::string& path, PictureFiles& codecs) {
  const Expected<std::string> bytes = ReadWholeFile(path, kLargestPictureFile);
  if (!bytes) return bytes.failure();
  Expected<std::optional<TracedPicture>> bitmap = ReadPlainBitmap(*bytes, path);
  if (!bitmap) return bitmap.failure();
  if (*bitmap) return std::move(**bitmap);
  Expected<Raster> picture = codecs.Decode(*bytes, path);
  if (!picture) return picture.failure();
  return TracedPicture(std::move(*picture));
}

}  // namespace morvane
