// Fuzzes the tracer's own bitmap reader: any file is left to the codecs,
// refused with a message, or gives a picture whose every pixel and row can
// be read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tracer/bitmap_file_reader.h"
#include "tracer/picture_box_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  morvane::Expected<std::optional<morvane::TracedPicture>> read = morvane::ReadPlainBitmap(
      std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.bmp");
  if (!read) {
    if (read.message().empty()) __builtin_trap();
    return 0;
  }
  std::optional<morvane::TracedPicture>& picture = *read;
  if (!picture) return 0;
  if (picture->Width() <= 0 || picture->Height() <= 0) __builtin_trap();
  const morvane::PictureBoxImage box(std::move(*picture), 0xFFFFFF);
  const morvane::PictureBoxImage::Matcher matcher = box.MatcherFor(0);
  std::vector<uint8_t> matches(static_cast<size_t>(box.Width()));
  std::vector<morvane::Colour> colours(static_cast<size_t>(box.Width()));
  for (int y = 0; y < box.Height(); ++y) {
    matcher.MatchRow(y, 0, box.Width(), matches.data());
    box.ColourRow(y, 0, box.Width(), colours.data());
    for (int x = 0; x < box.Width(); ++x) {
      if (matches[static_cast<size_t>(x)] != ((colours[static_cast<size_t>(x)] & 0xFFFFFF) == 0 ? 1 : 0)) {
        __builtin_trap();
      }
    }
  }
  return 0;
}
