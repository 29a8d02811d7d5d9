/*
 * PictureFiles served by a PictureModule that is opened on the first Load, Decode or Save. The
 * result of that open, success or failure, is cached in module_, so a failed open is never retried
 * and every later call returns the same failure.
 */
#include "platform/module_picture_files.h"

namespace morvane {

Expected<PictureModule>& ModulePictureFiles::Module() {
  // The module is opened at most once.
  if (!module_) module_.emplace(PictureModule::Open());
  return *module_;
}

Expected<Raster> ModulePictureFiles::Load(const std::string& path) {
  Expected<PictureModule>& module = Module();
  if (!module) return module.failure();
  return module->Load(path);
}

Expected<Raster> ModulePictureFiles::Decode(std::string_view bytes, const std::string& path) {
  Expected<PictureModule>& module = Module();
  if (!module) return module.failure();
  return module->Decode(bytes, path);
}

Status ModulePictureFiles::Save(const Raster& picture, const std::string& path) {
  Expected<PictureModule>& module = Module();
  if (!module) return module.failure();
  return module->Save(picture, path);
}

}  // namespace morvane
