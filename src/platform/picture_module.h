// PictureModule: pictures read and written through the picture module, a
// shared library shipped with the program that holds Qt's image codecs, opened
// only when a command needs it so the program itself starts without Qt.
#pragma once

#include <string>
#include <string_view>

#include "display/raster.h"
#include "support/expected.h"

struct MorvanePictureModule;

namespace morvane {

inline constexpr const char* kPictureModuleFileName = "morvane-cli-pictures.so";

class PictureModule {
 public:
  // The module beside the running executable (a build tree), else in the
  // installed library folder relative to it; never one found through the
  // current folder or the environment.
  static Expected<PictureModule> Open();
  // The module in the given folder. The failure names the file and the cause.
  static Expected<PictureModule> OpenIn(const std::string& folder);

  // Any picture the codecs read, from a regular file read whole first (as
  // PictureFiles::Load); the failure names the file and the reason.
  Expected<Raster> Load(const std::string& path) const;
  // The same from the bytes of the file at path, already read.
  Expected<Raster> Decode(std::string_view bytes, const std::string& path) const;
  // Writes the raster as a BMP or PNG by the path's extension, atomically.
  Status Save(const Raster& raster, const std::string& path) const;
  // The raster as a file of format ("BMP" or "PNG"; null: by name's
  // extension) would hold it; name is the file's, for messages.
  Expected<std::string> Encode(const Raster& raster, const std::string& name,
                               const char* format) const;

 private:
  explicit PictureModule(const MorvanePictureModule* table) : table_(table) {}
  const MorvanePictureModule* table_;
};

}  // namespace morvane
