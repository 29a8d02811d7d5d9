#include "platform/qt/raster_image.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "support/file_io.h"

namespace morvane {
namespace {

struct PictureKind {
  std::string_view extension;  // lower case, with its dot
  const char* format;          // Qt's name of the codec
};
constexpr PictureKind kPictureKinds[] = {{".bmp", "BMP"}, {".png", "PNG"}};

// The codec for the path's extension, any case; null for any other name.
const char* FormatFor(const std::string& path) {
  const size_t nameStart = path.find_last_of('/') + 1;
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < nameStart) return nullptr;
  std::string extension = path.substr(dot);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char letter) { return std::tolower(letter); });
  for (const PictureKind& kind : kPictureKinds) {
    if (extension == kind.extension) return kind.format;
  }
  return nullptr;
}

Failure WriteFailure(const std::string& path, const std::string& reason) {
  return Failure{"Unable to write " + path + ": " + reason + "."};
}

}  // namespace

Colour FromQtColour(QRgb colour) {
  return static_cast<Colour>(qRed(colour)) | static_cast<Colour>(qGreen(colour)) << 8 |
         static_cast<Colour>(qBlue(colour)) << 16;
}

QRgb ToQtColour(Colour colour) {
  return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
              static_cast<int>((colour >> 16) & 0xFF));
}

QImage ToQImage(const Raster& raster) {
  QImage image(raster.Width(), raster.Height(), QImage::Format_RGB32);
  if (image.isNull()) return image;
  for (int y = 0; y < raster.Height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < raster.Width(); ++x) line[x] = ToQtColour(raster.Pixel(x, y));
  }
  return image;
}

bool NamesPng(const std::string& path) {
  const char* format = FormatFor(path);
  return format != nullptr && std::string_view(format) == "PNG";
}

Status SaveRasterImage(const Raster& raster, const std::string& path) {
  const char* format = FormatFor(path);
  if (!format) return WriteFailure(path, "a picture is saved only as .bmp or .png");
  return SaveRasterImageAs(raster, path, format);
}

Status SaveRasterImageAs(const Raster& raster, const std::string& path, const char* format) {
  if (raster.Width() == 0 || raster.Height() == 0) {
    return WriteFailure(path, "the picture has no pixels to save");
  }
  QImage image = ToQImage(raster);
  if (image.isNull()) return WriteFailure(path, "not enough memory for the picture");

  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (!writer.write(image)) return WriteFailure(path, writer.errorString().toStdString());
  return WriteFilesAtomically({{path, std::string(bytes.constData(), bytes.size())}});
}

Expected<QImage> LoadColourImage(const std::string& path) {
  QImageReader reader(QFile::decodeName(QByteArray::fromStdString(path)));
  QImage image = reader.read();
  if (image.isNull()) {
    return Failure{"Unable to read " + path + ": " + reader.errorString().toStdString() + "."};
  }
  return std::move(image).convertToFormat(QImage::Format_RGB32);
}

Expected<Raster> LoadRasterImage(const std::string& path) {
  Expected<QImage> image = LoadColourImage(path);
  if (!image) return image.failure();
  return FromQImage(*image);
}

Raster FromQImage(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  Raster raster(image.width(), image.height(), 0);
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) raster.SetPixel(x, y, FromQtColour(line[x]));
  }
  return raster;
}

}  // namespace morvane
