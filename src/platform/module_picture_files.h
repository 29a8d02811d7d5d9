// ModulePictureFiles: picture files through the picture module, opened
// beside the executable the first time a picture is read or written, so a
// program that never touches a picture never loads Qt.
#pragma once

#include <optional>

#include "platform/picture_module.h"
#include "ports/picture_files.h"

namespace morvane {

class ModulePictureFiles : public PictureFiles {
 public:
  Expected<Raster> Load(const std::string& path) override;
  Expected<Raster> Decode(std::string_view bytes, const std::string& path) override;
  Status Save(const Raster& picture, const std::string& path) override;

 private:
  // The module, or why it could not be opened.
  Expected<PictureModule>& Module();

  std::optional<Expected<PictureModule>> module_;
};

}  // namespace morvane
