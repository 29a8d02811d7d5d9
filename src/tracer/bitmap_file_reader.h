// Reading plain bitmap files straight into the tracer's picture, without
// the platform's image codecs: indexed rows stay as the file holds them.
#pragma once

#include <optional>
#include <string>

#include "ports/picture_files.h"
#include "support/expected.h"
#include "tracer/traced_picture.h"

namespace morvane {

// An uncompressed BMP of 1, 4, 8, 24 or 32 bits a pixel (Windows 3 header
// or later), no side above kLargestTracedPictureSide. Anything else, and any
// file cut short or unreadable, gives nothing: the codecs then read it and
// name the fault as they always have.
std::optional<TracedPicture> ReadPlainBitmapFile(const std::string& path);

// The picture to trace: a plain bitmap read as above, any other through the
// codecs (which then load only for it); the failure is the codecs'.
Expected<TracedPicture> LoadTracedPicture(const std::string& path, PictureFiles& codecs);

}  // namespace morvane
