// PictureFiles: reading and writing picture files, through the platform's
// image codecs (Qt's in the windows, the picture module in morvane-cli).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "display/raster.h"
#include "support/expected.h"

namespace morvane {

// Pictures may be far larger than the other files read here: a bitmap of
// the largest side the tracer takes, at 8 bits a pixel, just fits.
inline constexpr std::uintmax_t kLargestPictureFile = std::uintmax_t{1} << 30;

class PictureFiles {
 public:
  virtual ~PictureFiles() = default;
  // Any picture the codecs read, from a regular file no larger than
  // kLargestPictureFile (a pipe or a device is refused before it is read);
  // the failure names the file and the reason.
  virtual Expected<Raster> Load(const std::string& path) = 0;
  // The same from the bytes of the file at path, already read; path names
  // it in messages and its extension hints at the codec.
  virtual Expected<Raster> Decode(std::string_view bytes, const std::string& path) = 0;
  // A BMP, or a PNG when the path ends in ".png" (any case), written
  // atomically; the failure names the file and the reason.
  virtual Status Save(const Raster& picture, const std::string& path) = 0;
};

}  // namespace morvane
