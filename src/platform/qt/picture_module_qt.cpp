// The picture module's entry: the C function table over DecodeColourImage and
// EncodeRasterImage, built as a shared module that links Qt's GUI library only.
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/picture_module_abi.h"
#include "platform/picture_pixels.h"
#include "platform/qt/raster_image.h"

namespace morvane {
namespace {

// Copies the text with its terminating null into malloc'd memory, which the table's free entry can
// release; null when allocation fails.
char* CopyOfMessage(const std::string& message) {
  char* copy = static_cast<char*>(std::malloc(message.size() + 1));
  if (copy) std::memcpy(copy, message.c_str(), message.size() + 1);
  return copy;
}

// The decoded image's colours go straight into the table's pixels: a
// Raster in between was one more full copy of the picture.
int DecodePicture(const char* bytes, size_t size, const char* path, MorvanePicture* picture,
                  char** error) {
  Expected<QImage> image = DecodeColourImage(std::string_view(bytes, size), path);
  if (!image) {
    *error = CopyOfMessage(image.message());
    return 0;
  }
  // DecodeColourImage gives Format_RGB32, so each scan line is width QRgb words, copied row by row
  // into a buffer with no padding between rows.
  const size_t width = static_cast<size_t>(image->width());
  const size_t height = static_cast<size_t>(image->height());
  picture->width = image->width();
  picture->height = image->height();
  // The extra byte keeps the request above zero, so a malloc(0) that returns null for an empty
  // image is not taken as lack of memory.
  picture->pixels = static_cast<uint32_t*>(std::malloc(width * height * sizeof(uint32_t) + 1));
  if (!picture->pixels) {
    *error = CopyOfMessage("Unable to read " + std::string(path) + ": not enough memory.");
    return 0;
  }
  for (size_t y = 0; y < height; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image->constScanLine(static_cast<int>(y)));
    uint32_t* row = picture->pixels + y * width;
    // FromQtColour turns 0xFF112233 into 0x00332211.
    for (size_t x = 0; x < width; ++x) row[x] = FromQtColour(line[x]);
  }
  return 1;
}

int EncodePicture(const char* name, const char* format, const MorvanePicture* picture,
                  char** bytes, size_t* size, char** error) {
  // A null format lets EncodeRasterImage choose the codec from the name's extension.
  Expected<std::string> encoded = EncodeRasterImage(RasterOf(*picture), name, format);
  if (!encoded) {
    *error = CopyOfMessage(encoded.message());
    return 0;
  }
  *bytes = static_cast<char*>(std::malloc(encoded->size() + 1));
  if (!*bytes) {
    *error = CopyOfMessage("Unable to write " + std::string(name) + ": not enough memory.");
    return 0;
  }
  std::memcpy(*bytes, encoded->data(), encoded->size());
  *size = encoded->size();
  return 1;
}

// Holds the version, the decoder, the encoder and a releaser that frees with the same allocator as
// the pixels, bytes and messages made here.
constexpr MorvanePictureModule kTable = {MORVANE_PICTURE_MODULE_VERSION, DecodePicture,
                                         EncodePicture,
                                         [](void* allocation) { std::free(allocation); }};

}  // namespace
}  // namespace morvane

// C linkage and default visibility keep this single entry findable by its plain name in the shared
// module; the table it returns is static.
extern "C" __attribute__((visibility("default"))) const MorvanePictureModule*
morvane_picture_module() {
  return &morvane::kTable;
}
