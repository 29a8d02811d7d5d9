#include "platform/qt/picture_files_qt.h"

#include "platform/qt/raster_image.h"

namespace morvane {

Expected<Raster> PictureFilesQt::Load(const std::string& path) { return LoadRasterImage(path); }

Expected<Raster> PictureFilesQt::Decode(std::string_view bytes, const std::string& path) {
  return DecodeRasterImage(bytes, path);
}

// Any name but a ".png" one is written as a bitmap.
Status PictureFilesQt::Save(const Raster& picture, const std::string& path) {
  return SaveRasterImageAs(picture, path, NamesPng(path) ? "PNG" : "BMP");
}

}  // namespace morvane
