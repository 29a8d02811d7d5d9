// Picture files for a Raster: saving it as a bitmap or PNG, and loading a
// background picture, through Qt's image codecs.
#pragma once

#include <QImage>
#include <string>
#include <string_view>

#include "display/raster.h"
#include "support/expected.h"

namespace morvane {

// Writes the raster as a 24-bit BMP or a PNG, chosen by the path's extension
// (".bmp" or ".png", any case), atomically: a failure leaves any old file as
// it was. The failure names the file and the reason.
Status SaveRasterImage(const Raster& raster, const std::string& path);
// The same with the codec given: "BMP" or "PNG", whatever the name; null
// for the one the path's extension gives.
Status SaveRasterImageAs(const Raster& raster, const std::string& path, const char* format);
// The bytes SaveRasterImageAs writes; the failure names path.
Expected<std::string> EncodeRasterImage(const Raster& raster, const std::string& path,
                                        const char* format);
// True when the path's extension is ".png", any case.
bool NamesPng(const std::string& path);

// A colour 0x00BBGGRR as Qt's 0xffRRGGBB, and back.
QRgb ToQtColour(Colour colour);
Colour FromQtColour(QRgb colour);

// The raster as a Qt image (Format_RGB32); a null image when Qt cannot
// allocate it.
QImage ToQImage(const Raster& raster);

// Any picture Qt reads, as a Raster, from a regular file read whole first
// (PictureFiles::Load's contract); the failure names the file and the reason.
Expected<Raster> LoadRasterImage(const std::string& path);
// The same from the bytes of the file at path, already read; path names it
// in messages and its extension hints at the codec.
Expected<Raster> DecodeRasterImage(std::string_view bytes, const std::string& path);
// The same as a Qt image of Format_RGB32, for a caller that copies the
// pixels once itself.
Expected<QImage> DecodeColourImage(std::string_view bytes, const std::string& path);
// A Qt image as a Raster (a null image gives an empty one).
Raster FromQImage(const QImage& image);

}  // namespace morvane
