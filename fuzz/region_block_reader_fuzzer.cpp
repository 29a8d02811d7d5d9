// Fuzzes the region definition block reader with arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "shapefiles/region_block_reader.h"
#include "support/text_lines.h"

namespace {

// Answers every question the same way; the fuzzer picks which.
class FixedAnswerDialogs : public morvane::UserDialogs {
 public:
  explicit FixedAnswerDialogs(morvane::MessageAnswer answer) : answer_(answer) {}
  morvane::MessageAnswer ShowMessage(const morvane::MessageRequest&) override { return answer_; }
  std::optional<morvane::FileDialogResult> ShowSaveDialog(const morvane::FileDialogRequest&) override {
    return std::nullopt;
  }
  std::optional<morvane::FileDialogResult> ShowOpenDialog(const morvane::FileDialogRequest&) override {
    return std::nullopt;
  }

 private:
  morvane::MessageAnswer answer_;
};

}  // namespace

// The first byte chooses the answer, the language and where the block ends;
// the rest is the text, read from its first line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  uint8_t choices = data[0];
  FixedAnswerDialogs dialogs(choices & 1 ? morvane::MessageAnswer::Yes : morvane::MessageAnswer::No);
  auto language = choices & 2 ? morvane::BlockLanguage::Delphi : morvane::BlockLanguage::VisualBasic;
  auto end = choices & 4 ? morvane::BlockEnd::EndFunctionOnly : morvane::BlockEnd::EndFunctionOrUnitEnd;
  std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::string_view> lines = morvane::SplitLines(text);
  auto reading = morvane::ReadRegionBlock(lines, 0, language, "fuzz", dialogs, end);
  if (reading && reading->objects.size() > static_cast<size_t>(morvane::kMaxObjects)) __builtin_trap();
  return 0;
}
