// PictureFiles: reading and writing picture files, through the platform's
// image codecs (Qt's in the windows, the picture module in morvane-cli).
#pragma once

#include <string>

#include "display/raster.h"
#include "support/expected.h"

namespace morvane {

class PictureFiles {
 public:
  virtual ~PictureFiles() = default;
  // Any picture the codecs read; the failure names the file and the reason.
  virtual Expected<Raster> Load(const std::string& path) = 0;
  // A BMP, or a PNG when the path ends in ".png" (any case), written
  // atomically; the failure names the file and the reason.
  virtual Status Save(const Raster& picture, const std::string& path) = 0;
};

}  // namespace morvane
