// An in-memory stand-in for the picture files: pictures by path (whatever
// bytes were read from it), and every save recorded.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ports/picture_files.h"

namespace morvane::testing {

class FakePictureFiles : public PictureFiles {
 public:
  std::map<std::string, Raster> files;  // what Load finds, and what Save wrote

  Expected<Raster> Load(const std::string& path) override {
    const auto found = files.find(path);
    if (found == files.end()) return Failure{"Unable to read " + path + "."};
    return found->second;
  }
  Expected<Raster> Decode(std::string_view, const std::string& path) override {
    return Load(path);
  }
  Status Save(const Raster& picture, const std::string& path) override {
    files[path] = picture;
    return Status::Ok();
  }
};

}  // namespace morvane::testing
