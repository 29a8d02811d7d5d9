#include "animator/animated_form.h"

#include <optional>
#include <vector>

#include "animator/animated_region_function.h"
#include "shapefiles/form_header_reader.h"
#include "shapefiles/region_function_code.h"
#include "shapefiles/vb_form_writer.h"
#include "support/file_io.h"
#include "support/number_text.h"
#include "support/text_lines.h"
#include "support/text_writer.h"

namespace morvane {
namespace {

constexpr std::string_view kAnimationArgument = "0, ";
// A call with more arguments than this already passes Anim.
constexpr int kStaticArgumentCount = 4;
constexpr std::string_view kEndFunction = "End Function";

// The line that ends a block the rewrite drops, or nothing when line opens
// no such block.
std::optional<std::string_view> DroppedBlockEnd(std::string_view line, bool replaceExample) {
  if (line == kRegionFunctionHead || line == kAnimatedRegionFunctionHead) return kEndFunction;
  if (IsPointFunctionHead(line)) return kEndFunction;
  if (replaceExample && line == kExampleAnimateHead) return kEndSub;
  return std::nullopt;
}

Failure NotAForm(const std::string& path) {
  return Failure{"Unable to animate " + path + ": it is not a Visual Basic form."};
}

Failure UnclosedBlock(const std::string& path, size_t index, std::string_view end) {
  std::string message = "Unable to animate " + path + ": the procedure that starts on line ";
  AppendInteger(message, index + 1);
  message.append(" has no \"").append(end).append("\" line.");
  return Failure{std::move(message)};
}

}  // namespace

std::string AddAnimationArgument(std::string_view line) {
  std::string result(line);
  std::optional<RegionFunctionCall> call = FindRegionFunctionCall(line);
  // A call not closed on this line is left as it is.
  if (!call || !call->closed || call->argumentCount > kStaticArgumentCount) return result;
  result.insert(call->argumentsStart, kAnimationArgument);
  return result;
}

Expected<std::string> AnimatedFormText(std::string_view formBytes, const std::string& path,
                                       const AnimatedFormRequest& request,
                                       const std::function<void(int)>& progress) {
  const std::vector<std::string_view> lines = SplitLines(formBytes);
  // Open's own test: anything else would be rewritten out of recognition.
  if (!IsVisualBasicForm(lines)) return NotAForm(path);
  std::string text;
  text.reserve(formBytes.size() + formBytes.size() / 2);
  // The form keeps the byte-order mark it was read past.
  text.append(ByteOrderMarkOf(formBytes));
  TextWriter writer(text);
  for (size_t index = 0; index < lines.size(); ++index) {
    const std::string_view line = lines[index];
    if (std::optional<std::string_view> end = DroppedBlockEnd(line, request.withExample)) {
      const size_t start = index;
      while (index < lines.size() && lines[index] != *end) ++index;
      if (index == lines.size()) return UnclosedBlock(path, start, *end);
      continue;
    }
    writer.Line(AddAnimationArgument(line));
  }
  WriteAnimatedRegionFunction(writer, request.initial, request.deltas, request.settings, progress);
  if (request.withExample) WriteExampleAnimate(writer);
  return text;
}

Status WriteAnimatedForm(const std::string& path, const AnimatedFormRequest& request,
                         const std::function<void(int)>& progress) {
  Expected<std::string> form = ReadWholeFile(path);
  if (!form) return form.failure();
  Expected<std::string> text = AnimatedFormText(*form, path, request, progress);
  if (!text) return text.failure();
  // The form is replaced by renaming the finished temporary file over it, so
  // a failure cannot lose it.
  return WriteFilesAtomically({OutputFile{path, std::move(*text)}});
}

}  // namespace morvane
