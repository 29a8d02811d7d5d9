// Fuzzes the rewrite of a form into an animated form: any form text must
// either be refused with a message or end with the animated function.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "animator/animated_form.h"
#include "shapefiles/region_function_code.h"
#include "document/drawing_object.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view form(reinterpret_cast<const char*>(data), size);
  const morvane::DrawingObjectList shape = {std::make_shared<morvane::DrawingObject>()};
  const morvane::AnimatedFormRequest request{
      .initial = shape, .deltas = shape, .withExample = true, .settings = {}};
  auto text = morvane::AnimatedFormText(form, "fuzz.frm", request, {});
  if (!text) {
    if (text.message().empty()) __builtin_trap();
    return 0;
  }
  const size_t head = text->rfind(morvane::kAnimatedRegionFunctionHead);
  if (head == std::string::npos || text->find("End Function", head) == std::string::npos) {
    __builtin_trap();
  }
  return 0;
}
