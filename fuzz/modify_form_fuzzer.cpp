// Fuzzes writing a shape into a form: any form text must either be refused
// with a message, be left alone when the user keeps its region information,
// or come out with the region function and the three event procedures.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/drawing_object.h"
#include "shapefiles/form_modifier.h"
#include "shapefiles/vb_form_writer.h"

namespace {

// Answers both questions as the fuzzer's first byte says.
class FixedAnswers : public morvane::FormModifyHost {
 public:
  explicit FixedAnswers(uint8_t answers) : answers_(answers) {}
  bool CorrectBorder() override { return (answers_ & 1) != 0; }
  bool ReplaceRegionInformation() override { return (answers_ & 2) != 0; }
  void RegionFunctionStarted(int) override {}
  void RegionObjectWritten(int) override {}
  void RegionFunctionFinished() override {}

 private:
  uint8_t answers_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  FixedAnswers answers(data[0]);
  std::string_view form(reinterpret_cast<const char*>(data + 1), size - 1);
  const morvane::DrawingObjectList shape = {std::make_shared<morvane::DrawingObject>()};
  auto text = morvane::ModifyFormText(form, "fuzz.frm", shape, {}, answers);
  if (!text) {
    if (text.message().empty()) __builtin_trap();
    return 0;
  }
  if (!*text) {
    if (answers.ReplaceRegionInformation()) __builtin_trap();
    return 0;
  }
  if ((*text)->find(morvane::kRegionFunctionHead) == std::string::npos) __builtin_trap();
  for (const morvane::FormEventProcedure& procedure : morvane::kFormEventProcedures) {
    if ((*text)->find(procedure.head) == std::string::npos) __builtin_trap();
  }
  return 0;
}
