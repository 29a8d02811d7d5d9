#include "tracer/bitmap_file_reader.h"

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

#include "tracer/picture_box_image.h"

namespace morvane {
namespace {

constexpr size_t kFileHeaderBytes = 14;
// The Windows 3 header; later ones only add fields after it.
constexpr uint32_t kInfoHeaderBytes = 40;
constexpr uint32_t kLargestInfoHeaderBytes = 124;
constexpr uint32_t kUncompressed = 0;
constexpr Colour kWhite = 0xFFFFFF;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

uint32_t Read32(const uint8_t* bytes) {
  return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
}
uint16_t Read16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }

bool ReadExactly(std::FILE* file, void* into, size_t count) {
  return std::fread(into, 1, count, file) == count;
}

// A colour of the file's blue, green, red byte order as 0x00BBGGRR.
Colour ColourOf(const uint8_t* blueGreenRed) {
  return Colour{blueGreenRed[2]} | Colour{blueGreenRed[1]} << 8 | Colour{blueGreenRed[0]} << 16;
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
};

// The layout the headers give, when this reader takes the file.
std::optional<BitmapLayout> ReadLayout(std::FILE* file) {
  std::array<uint8_t, kFileHeaderBytes + kLargestInfoHeaderBytes> header{};
  if (!ReadExactly(file, header.data(), kFileHeaderBytes + 4)) return std::nullopt;
  if (header[0] != 'B' || header[1] != 'M') return std::nullopt;
  BitmapLayout layout;
  layout.pixelOffset = Read32(&header[10]);
  layout.headerBytes = Read32(&header[14]);
  if (layout.headerBytes < kInfoHeaderBytes || layout.headerBytes > kLargestInfoHeaderBytes) return std::nullopt;
  if (!ReadExactly(file, &header[kFileHeaderBytes + 4], layout.headerBytes - 4)) return std::nullopt;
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
  if (layout.pixelOffset < kFileHeaderBytes + layout.headerBytes + 4 * layout.paletteEntries) return std::nullopt;
  return layout;
}

// Whether the file holds every row the headers promise, asked before the
// picture's memory is taken: a short file must not cost a full picture.
bool HoldsEveryRow(std::FILE* file, const BitmapLayout& layout) {
  struct stat status {};
  if (::fstat(::fileno(file), &status) != 0) return false;
  return uint64_t{layout.pixelOffset} + uint64_t{layout.RowBytes()} * static_cast<uint32_t>(layout.height) <=
         static_cast<uint64_t>(status.st_size);
}

std::optional<TracedPicture> ReadIndexedRows(std::FILE* file, const BitmapLayout& layout) {
  std::vector<uint8_t> entries(4 * size_t{layout.paletteEntries});
  if (!ReadExactly(file, entries.data(), entries.size())) return std::nullopt;
  std::vector<Colour> palette;
  for (size_t entry = 0; entry < layout.paletteEntries; ++entry) palette.push_back(ColourOf(&entries[4 * entry]));
  // Two-colour pictures are black and white where the file names fewer, as
  // the codecs read them; deeper ones are black past their palette.
  if (layout.bitsPerPixel == 1 && palette.size() < 2) palette.push_back(kWhite);
  TracedPicture picture = TracedPicture::Indexed(layout.width, layout.height, layout.bitsPerPixel,
                                                 std::move(palette), layout.order);
  // The rows go from the file into the picture in one read, as they lie.
  if (std::fseek(file, static_cast<long>(layout.pixelOffset), SEEK_SET) != 0) return std::nullopt;
  if (!ReadExactly(file, picture.IndexBytes(), picture.IndexByteCount())) return std::nullopt;
  return picture;
}

std::optional<TracedPicture> ReadColourRows(std::FILE* file, const BitmapLayout& layout) {
  const size_t bytesPerPixel = static_cast<size_t>(layout.bitsPerPixel) / 8;
  const size_t rowBytes = layout.RowBytes();
  std::vector<uint8_t> row(rowBytes);
  Raster colours(layout.width, layout.height, 0);
  if (std::fseek(file, static_cast<long>(layout.pixelOffset), SEEK_SET) != 0) return std::nullopt;
  for (int fileRow = 0; fileRow < layout.height; ++fileRow) {
    if (!ReadExactly(file, row.data(), rowBytes)) return std::nullopt;
    const int y = layout.order == RowOrder::BottomUp ? layout.height - 1 - fileRow : fileRow;
    for (int x = 0; x < layout.width; ++x) colours.SetPixel(x, y, ColourOf(&row[bytesPerPixel * static_cast<size_t>(x)]));
  }
  return TracedPicture(std::move(colours));
}

}  // namespace

std::optional<TracedPicture> ReadPlainBitmapFile(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  const std::optional<BitmapLayout> layout = ReadLayout(file.get());
  if (!layout || !HoldsEveryRow(file.get(), *layout)) return std::nullopt;
  if (layout->bitsPerPixel <= 8) return ReadIndexedRows(file.get(), *layout);
  return ReadColourRows(file.get(), *layout);
}

Expected<TracedPicture> LoadTracedPicture(const std::string& path, PictureFiles& codecs) {
  if (std::optional<TracedPicture> bitmap = ReadPlainBitmapFile(path)) return std::move(*bitmap);
  Expected<Raster> picture = codecs.Load(path);
  if (!picture) return picture.failure();
  return TracedPicture(std::move(*picture));
}

}  // namespace morvane
