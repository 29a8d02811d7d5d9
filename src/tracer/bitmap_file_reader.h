// Reading plain bitmap files straight into the tracer's picture, without
// the platform's image codecs: indexed rows stay as the file holds them.
#pragma once

#include <optional>
#include <string>

#include "tracer/traced_picture.h"

namespace morvane {

// An uncompressed BMP of 1, 4, 8, 24 or 32 bits a pixel (Windows 3 header
// or later), no side above kLargestTracedPictureSide. Anything else, and any
// file cut short or unreadable, gives nothing: the codecs then read it and
// name the fault as they always have.
std::optional<TracedPicture> ReadPlainBitmapFile(const std::string& path);

}  // namespace morvane
