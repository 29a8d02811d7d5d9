/*
 * Open finds the module file, and OpenIn loads it with dlopen and checks its table's version
 * before wrapping the table. Load reads the file whole and passes it to Decode; Save calls Encode
 * and writes the bytes atomically. Everything the module allocates goes back through the table's
 * release via Owned.
 */
#include "platform/picture_module.h"

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/picture_module_abi.h"
#include "platform/picture_pixels.h"
#include "platform/shipped_files.h"
#include "ports/picture_files.h"
#include "support/file_io.h"

namespace morvane {
namespace {

Failure ModuleFailure(const std::string& path, const std::string& reason) {
  // For path "m.so" and reason "r", the message reads "Unable to load the picture module m.so: r."
  return Failure{"Unable to load the picture module " + path + ": " + reason + "."};
}

// A message or pixels the module allocated, handed back to it when done.
template <typename T>
auto Owned(const MorvanePictureModule* table, T* allocation) {
  // The deleter captures the table so each allocation returns to the module that made it;
  // unique_ptr skips the deleter for null.
  auto release = [table](T* pointer) { table->release(pointer); };
  return std::unique_ptr<T, decltype(release)>(allocation, release);
}

// The loader's reason without the path it starts with, which the message
// already names.
std::string LoaderReason(const std::string& path) {
  // dlerror returns the last loader error and resets it, or null when there is none.
  const char* reason = dlerror();
  if (!reason) return "the loader gave no reason";
  std::string_view text = reason;
  // With path "/a/m.so", the text "/a/m.so: cannot open" becomes "cannot open".
  if (text.starts_with(path + ": ")) text.remove_prefix(path.size() + 2);
  return std::string(text);
}

}  // namespace

Expected<PictureModule> PictureModule::Open() {
  const std::string programFolder = ExecutableFolder();
  if (programFolder.empty()) {
    return ModuleFailure(kPictureModuleFileName, "the program's folder is unknown");
  }
  const std::string shipped =
      FindShippedFile(programFolder, ShippedFolder::Modules, kPictureModuleFileName);
  // With no module anywhere, the failure names the one a build tree expects.
  if (shipped.empty()) return OpenIn(programFolder);
  // OpenIn is given the found file's folder, so it rebuilds the same path.
  return OpenIn(std::filesystem::path(shipped).parent_path().string());
}

Expected<PictureModule> PictureModule::OpenIn(const std::string& folder) {
  const std::string path = (std::filesystem::path(folder) / kPictureModuleFileName).string();
  // Never closed: Qt's codecs keep their state for the life of the process.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) return ModuleFailure(path, LoaderReason(path));
  auto entry = reinterpret_cast<MorvanePictureModuleEntry>(dlsym(handle, MORVANE_PICTURE_MODULE_ENTRY));
  if (!entry) return ModuleFailure(path, "it has no " MORVANE_PICTURE_MODULE_ENTRY " table");
  const MorvanePictureModule* table = entry();
  // The table is refused before any of its function pointers is used.
  if (!table || table->version != MORVANE_PICTURE_MODULE_VERSION) {
    return ModuleFailure(path, "it is of another version than this program");
  }
  return PictureModule(table);
}

Expected<Raster> PictureModule::Load(const std::string& path) const {
  // kLargestPictureFile caps how much is read.
  const Expected<std::string> bytes = ReadWholeFile(path, kLargestPictureFile);
  if (!bytes) return bytes.failure();
  return Decode(*bytes, path);
}

Expected<Raster> PictureModule::Decode(std::string_view bytes, const std::string& path) const {
  MorvanePicture picture{};
  char* error = nullptr;
  if (!table_->decode(bytes.data(), bytes.size(), path.c_str(), &picture, &error)) {
    // The message is released after the Failure copies it; a null error gives the generic text.
    auto message = Owned(table_, error);
    return Failure{message ? message.get() : "Unable to read " + path + "."};
  }
  // The module's pixels are released at scope end, after RasterOf has copied them.
  const auto releasePixels = Owned(table_, picture.pixels);
  return RasterOf(picture);
}

Expected<std::string> PictureModule::Encode(const Raster& raster, const std::string& name,
                                            const char* format) const {
  // The module only reads the pixels; the table's C type has no const.
  const MorvanePicture picture{raster.Width(), raster.Height(),
                               const_cast<uint32_t*>(raster.Pixels().data())};
  char* bytes = nullptr;
  size_t size = 0;
  char* error = nullptr;
  if (!table_->encode(name.c_str(), format, &picture, &bytes, &size, &error)) {
    auto message = Owned(table_, error);
    return Failure{message ? message.get() : "Unable to write " + name + "."};
  }
  // The bytes are copied into the string, then released.
  return std::string(Owned(table_, bytes).get(), size);
}

Status PictureModule::Save(const Raster& raster, const std::string& path) const {
  // With a null format, the path's extension chooses the format.
  Expected<std::string> bytes = Encode(raster, path, nullptr);
  if (!bytes) return bytes.failure();
  return WriteFilesAtomically({{path, std::move(*bytes)}});
}

}  // namespace morvane
