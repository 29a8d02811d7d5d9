// Fuzzes loading a picture into the tracer: any bytes either give a picture
// or a message, and a picture the tracer takes is read into its grid and
// traced into polygons that stay inside the picture box.
#include <sys/mman.h>
#include <unistd.h>

#include <QImageReader>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/shape_document.h"
#include "fuzz_checks.h"
#include "platform/qt/raster_image.h"
#include "ports/picture_files.h"
#include "tracer/bitmap_file_reader.h"
#include "tracer/edge_tracer.h"
#include "tracer/picture_box_image.h"
#include "tracer/trace_picture.h"
#include "tracer_window/traced_shape_handover.h"

namespace {

using namespace morvane;

// Pictures are decoded up to this size; tracing takes the smaller ones, so
// each input runs in a moment.
constexpr int kDecodingLimitMegabytes = 16;
constexpr long long kMostTracedPixels = 64 * 64;

// The bytes as a file of their own, in memory, named by its descriptor.
class MemoryFile {
 public:
  MemoryFile(const uint8_t* data, size_t size) : descriptor_(memfd_create("picture", 0)) {
    if (descriptor_ < 0 || write(descriptor_, data, size) != static_cast<ssize_t>(size)) __builtin_trap();
  }
  ~MemoryFile() { close(descriptor_); }
  std::string Path() const { return "/proc/self/fd/" + std::to_string(descriptor_); }

 private:
  int descriptor_;
};

// Qt's codecs for what the tracer does not read itself.
class QtCodecs : public PictureFiles {
 public:
  Expected<Raster> Load(const std::string& path) override { return LoadRasterImage(path); }
  Expected<Raster> Decode(std::string_view bytes, const std::string& path) override {
    return DecodeRasterImage(bytes, path);
  }
  Status Save(const Raster&, const std::string&) override { return Status(); }
};

void TraceAll(TracedPicture picture, TraceMethod method) {
  const Colour transparent = picture.Pixel(0, 0);
  const PictureBoxImage pictureBox(std::move(picture), transparent);
  TraceListener silent;
  TraceParameters parameters;
  parameters.method = method;
  parameters.chosenColour = transparent;
  ShapeDocument document;
  TracePicture(pictureBox, parameters, silent, [&](std::vector<PolyPoint>& points, CombineMethod) {
    for (const PolyPoint& point : points) {
      fuzzing::Require(point.X >= 0 && point.Y >= 0 && point.X <= pictureBox.Width() &&
                       point.Y <= pictureBox.Height());
    }
    (void)AppendTracedPolygon(document, points, CombineMethod::Or, FillMode::Alternate);
  });
}

}  // namespace

// The first byte picks the tracing method; the rest is the picture file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool limited = [] {
    QImageReader::setAllocationLimit(kDecodingLimitMegabytes);
    return true;
  }();
  (void)limited;
  if (size == 0) return 0;
  constexpr TraceMethod kMethods[] = {TraceMethod::New, TraceMethod::Original,
                                      TraceMethod::RectFill};
  const TraceMethod method = kMethods[data[0] % 3];
  const MemoryFile file(data + 1, size - 1);
  QtCodecs codecs;
  Expected<TracedPicture> picture = LoadTracedPicture(file.Path(), codecs);
  if (!picture) {
    fuzzing::Require(!picture.message().empty());
    return 0;
  }
  if (picture->Width() == 0 || picture->Height() == 0) return 0;
  if (static_cast<long long>(picture->Width()) * picture->Height() > kMostTracedPixels) return 0;
  TraceAll(std::move(*picture), method);
  return 0;
}
