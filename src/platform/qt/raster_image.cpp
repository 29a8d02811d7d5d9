/*
 * Converts between Raster and Qt images and runs Qt's codecs on bytes in memory: saving encodes
 * first and then writes the file atomically, and loading reads the file whole before decoding.
 * Each pixel changes between the core's 0x00BBGGRR and Qt's 0xffRRGGBB. For saving, the codec
 * comes from the .bmp or .png extension unless one is given; for reading, the extension only
 * hints. Every encode and decode runs inside a QuietPictureCodecs scope.
 */
#include "platform/qt/raster_image.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QtGlobal>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string_view>

#include "ports/picture_files.h"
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
  // With no slash, find_last_of gives npos and adding one wraps to 0; a dot before nameStart lies
  // in a folder name, as in "a.d/pic", so there is no extension.
  const size_t nameStart = path.find_last_of('/') + 1;
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < nameStart) return nullptr;
  // The extension keeps its dot: "x.PNG" gives ".PNG", lowered to ".png", which yields "PNG".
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

Failure ReadFailure(const std::string& path, const std::string& reason) {
  return Failure{"Unable to read " + path + ": " + reason + "."};
}

// Qt's codecs and libpng report a damaged picture on stderr in lines of
// their own (libpng writes its errors there itself, past Qt's message
// handler); while a picture is read or written only our one message
// speaks. Critical and fatal messages still reach Qt's handler.
class QuietPictureCodecs {
 public:
  // The real stderr is duplicated first so the destructor can put it back; if /dev/null cannot be
  // opened, stderr stays as it was.
  QuietPictureCodecs() : savedError_(::dup(STDERR_FILENO)) {
    previous_ = qInstallMessageHandler(Drop);
    // Flushing before the swap lets text already buffered reach the real stderr, not /dev/null.
    std::fflush(stderr);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) {
      ::dup2(nowhere, STDERR_FILENO);
      ::close(nowhere);
    }
  }
  ~QuietPictureCodecs() {
    // Codec output still buffered is flushed into /dev/null before the real stderr returns.
    std::fflush(stderr);
    if (savedError_ >= 0) {
      ::dup2(savedError_, STDERR_FILENO);
      ::close(savedError_);
    }
    qInstallMessageHandler(previous_);
  }
  QuietPictureCodecs(const QuietPictureCodecs&) = delete;
  QuietPictureCodecs& operator=(const QuietPictureCodecs&) = delete;

 private:
  // Debug, info and warning messages are dropped; a handler is a plain function, hence the static
  // previous_.
  static void Drop(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && previous_) {
      previous_(type, context, message);
    }
  }

  static inline QtMessageHandler previous_ = nullptr;
  int savedError_;
};

// The codec the name suggests ("png" for "a.PNG"); the reader still goes
// by the content when the name is wrong.
QByteArray FormatHintOf(const std::string& path) {
  const size_t nameStart = path.find_last_of('/') + 1;
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < nameStart) return {};
  // Without an extension the hint is empty and the reader goes by content alone.
  return QByteArray::fromStdString(path.substr(dot + 1)).toLower();
}

}  // namespace

Colour FromQtColour(QRgb colour) {
  // Qt's alpha is dropped: 0xFFAABBCC gives 0x00CCBBAA.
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

Expected<std::string> EncodeRasterImage(const Raster& raster, const std::string& path,
                                        const char* format) {
  // A given format overrides the name, so "pic.dat" can be written as "PNG"; without one an
  // unknown extension fails.
  if (!format) format = FormatFor(path);
  if (!format) return WriteFailure(path, "a picture is saved only as .bmp or .png");
  // An empty raster is refused before Qt is asked for a zero-sized image.
  if (raster.Width() == 0 || raster.Height() == 0) {
    return WriteFailure(path, "the picture has no pixels to save");
  }
  QImage image = ToQImage(raster);
  if (image.isNull()) return WriteFailure(path, "not enough memory for the picture");

  // Encoding into a memory buffer leaves the file untouched until SaveRasterImageAs writes the
  // bytes.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  // The quiet scope covers only the write; its destructor runs after the failure message has been
  // built.
  QuietPictureCodecs quiet;
  if (!writer.write(image)) return WriteFailure(path, writer.errorString().toStdString());
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

Status SaveRasterImageAs(const Raster& raster, const std::string& path, const char* format) {
  Expected<std::string> bytes = EncodeRasterImage(raster, path, format);
  if (!bytes) return bytes.failure();
  // A one-entry batch, so a failed write leaves any old file as it was.
  return WriteFilesAtomically({{path, std::move(*bytes)}});
}

Status SaveRasterImage(const Raster& raster, const std::string& path) {
  return SaveRasterImageAs(raster, path, nullptr);
}

Expected<QImage> DecodeColourImage(std::string_view bytes, const std::string& path) {
  // fromRawData does not copy, so bytes must stay alive while the buffer reads them, which holds
  // within this call.
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QuietPictureCodecs quiet;
  QImageReader reader(&buffer, FormatHintOf(path));
  QImage image = reader.read();
  if (image.isNull()) return ReadFailure(path, reader.errorString().toStdString());
  // Format_RGB32 lets callers read each scan line as QRgb words, whatever kind of image the file
  // held.
  return std::move(image).convertToFormat(QImage::Format_RGB32);
}

Expected<Raster> DecodeRasterImage(std::string_view bytes, const std::string& path) {
  Expected<QImage> image = DecodeColourImage(bytes, path);
  if (!image) return image.failure();
  return FromQImage(*image);
}

Expected<Raster> LoadRasterImage(const std::string& path) {
  const Expected<std::string> bytes = ReadWholeFile(path, kLargestPictureFile);
  if (!bytes) return bytes.failure();
  return DecodeRasterImage(*bytes, path);
}

Raster FromQImage(const QImage& picture) {
  // Converted again because any QImage may come in; a null image has width and height 0 and gives
  // an empty raster.
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  Raster raster(image.width(), image.height(), 0);
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) raster.SetPixel(x, y, FromQtColour(line[x]));
  }
  return raster;
}

}  // namespace morvane
