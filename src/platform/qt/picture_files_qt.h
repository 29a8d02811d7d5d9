// PictureFilesQt: picture files through Qt's image codecs.
#pragma once

#include "ports/picture_files.h"

namespace morvane {

class PictureFilesQt : public PictureFiles {
 public:
  Expected<Raster> Load(const std::string& path) override;
  Expected<Raster> Decode(std::string_view bytes, const std::string& path) override;
  Status Save(const Raster& picture, const std::string& path) override;
};

}  // namespace morvane
