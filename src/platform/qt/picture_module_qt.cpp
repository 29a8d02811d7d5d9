// The picture module's entry: the C function table over LoadRasterImage and
// SaveRasterImage, built as a shared module that links Qt's GUI library only.
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/picture_module_abi.h"
#include "platform/picture_pixels.h"
#include "platform/qt/raster_image.h"

namespace morvane {
namespace {

char* CopyOfMessage(const std::string& message) {
  char* copy = static_cast<char*>(std::malloc(message.size() + 1));
  if (copy) std::memcpy(copy, message.c_str(), message.size() + 1);
  return copy;
}

int LoadPicture(const char* path, MorvanePicture* picture, char** error) {
  Expected<Raster> raster = LoadRasterImage(path);
  if (!raster) {
    *error = CopyOfMessage(raster.message());
    return 0;
  }
  const std::vector<Colour>& pixels = raster->Pixels();
  picture->width = raster->Width();
  picture->height = raster->Height();
  picture->pixels = static_cast<uint32_t*>(std::malloc(pixels.size() * sizeof(uint32_t) + 1));
  if (!picture->pixels) {
    *error = CopyOfMessage("Unable to read " + std::string(path) + ": not enough memory.");
    return 0;
  }
  std::memcpy(picture->pixels, pixels.data(), pixels.size() * sizeof(uint32_t));
  return 1;
}

int SavePicture(const char* path, const MorvanePicture* picture, char** error) {
  Status saved = SaveRasterImage(RasterOf(*picture), path);
  if (saved) return 1;
  *error = CopyOfMessage(saved.message());
  return 0;
}

constexpr MorvanePictureModule kTable = {MORVANE_PICTURE_MODULE_VERSION, LoadPicture,
                                         SavePicture,
                                         [](void* allocation) { std::free(allocation); }};

}  // namespace
}  // namespace morvane

extern "C" __attribute__((visibility("default"))) const MorvanePictureModule*
morvane_picture_module() {
  return &morvane::kTable;
}
