// Fuzzes the form header reader and the painting of what it reads: any text
// gives steps that paint onto the drawing area without leaving it, and the
// reading stops right after the block's marker.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "display/form_outline.h"
#include "fuzz_checks.h"
#include "shapefiles/form_header_reader.h"
#include "shapefiles/region_block_format.h"
#include "support/text_lines.h"

namespace {

using namespace morvane;

// Forms up to this size are painted: larger ones are clamped by the painter
// and only cost the fuzzer time.
constexpr int32_t kLargestPaintedSide = 1024;

bool SmallEnoughToPaint(const FormHeader& header) {
  return std::all_of(header.steps.begin(), header.steps.end(), [](const FormOutlineStep& step) {
    return step.kind != FormOutlineStep::Kind::FormSize ||
           (step.Right <= kLargestPaintedSide && step.Bottom <= kLargestPaintedSide);
  });
}

}  // namespace

// The first byte chooses the twips per pixel of each axis (0 to 15, 0 as a
// broken screen would give); the rest is the form.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvane::fuzzing;
  if (size == 0) return 0;
  const auto twipsPerPixelX = static_cast<int16_t>(data[0] & 15);
  const auto twipsPerPixelY = static_cast<int16_t>(data[0] >> 4);
  const std::vector<std::string_view> lines = SplitLines(TextOf(data + 1, size - 1));
  (void)IsVisualBasicForm(lines);
  const FormHeaderReading reading = ReadFormHeader(lines, twipsPerPixelX, twipsPerPixelY);
  Require(reading.nextLine <= lines.size());
  if (reading.nextLine < lines.size()) {
    Require(reading.nextLine > 0 && lines[reading.nextLine - 1] == kVisualBasicPrefixes.marker);
  }
  if (!SmallEnoughToPaint(reading.header)) return 0;
  const Raster painted = PaintFormOutline(reading.header, Raster(16, 16, 0));
  auto lastSize = std::find_if(reading.header.steps.rbegin(), reading.header.steps.rend(),
                               [](const FormOutlineStep& step) {
                                 return step.kind == FormOutlineStep::Kind::FormSize;
                               });
  if (lastSize != reading.header.steps.rend()) {
    Require(painted.Width() == std::max(lastSize->Right, 0) &&
            painted.Height() == std::max(lastSize->Bottom, 0));
  }
  return 0;
}
