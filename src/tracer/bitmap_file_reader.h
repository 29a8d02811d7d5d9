// Reading plain bitmap files straight into the tracer's picture, without
// the platform's image codecs: indexed rows stay as the file holds them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ports/picture_files.h"
#include "support/expected.h"
#include "tracer/traced_picture.h"

namespace morvane {

// The picture in a file's bytes when it is an uncompressed BMP of 1, 4, 8,
// 24 or 32 bits a pixel (Windows 3 header or later), no side above
// kLargestTracedPictureSide. Nothing for any other file, left to the codecs:
// another format, or a BMP of a kind this reader does not take. A BMP of its
// kind that is cut short or whose pixels start inside its headers is a
// failure naming path: a codec would pad the missing rows and trace them as
// ink.
Expected<std::optional<TracedPicture>> ReadPlainBitmap(std::string_view bytes,
                                                       const std::string& path);

// The picture to trace: the file is read once (only a regular file, opened
// without waiting), a plain bitmap read as above and any other picture
// decoded by the codecs (which then load only for it); the failure names the
// file.
Expected<TracedPicture> LoadTracedPicture(const std::string& path, PictureFiles& codecs);

}  // namespace morvane
