#include "shapefiles/animated_region_calls.h"

#include <cstddef>

namespace morvane {
namespace {

constexpr std::string_view kCallStart = "CreateFormRegion(";
constexpr std::string_view kDeclarationStart = "Function CreateFormRegion(";
constexpr int kAnimatedArgumentCount = 5;

// Where the first argument of the call whose arguments start at argumentsStart
// ends (just after its comma and the spaces after it), or npos when the call
// does not have five arguments or is not closed on the line.
size_t AnimationArgumentEnd(std::string_view line, size_t argumentsStart) {
  int depth = 1;
  int commas = 0;
  size_t firstCommaEnd = std::string_view::npos;
  for (size_t position = argumentsStart; position < line.size(); ++position) {
    const char character = line[position];
    if (character == '(') ++depth;
    if (character == ')' && --depth == 0) {
      return commas == kAnimatedArgumentCount - 1 ? firstCommaEnd : std::string_view::npos;
    }
    if (character == ',' && depth == 1 && ++commas == 1) {
      firstCommaEnd = line.find_first_not_of(' ', position + 1);
      if (firstCommaEnd == std::string_view::npos) firstCommaEnd = line.size();
    }
  }
  return std::string_view::npos;
}

}  // namespace

std::string WithoutAnimationArgument(std::string_view line) {
  if (line.find(kDeclarationStart) != std::string_view::npos) return std::string(line);
  std::string result;
  result.reserve(line.size());
  size_t copiedUpTo = 0;
  for (size_t call = line.find(kCallStart); call != std::string_view::npos;
       call = line.find(kCallStart, call + kCallStart.size())) {
    // A call inside an argument already taken out goes with it.
    if (call < copiedUpTo) continue;
    const size_t argumentsStart = call + kCallStart.size();
    const size_t argumentEnd = AnimationArgumentEnd(line, argumentsStart);
    if (argumentEnd == std::string_view::npos) continue;
    result.append(line.substr(copiedUpTo, argumentsStart - copiedUpTo));
    copiedUpTo = argumentEnd;
  }
  result.append(line.substr(copiedUpTo));
  return result;
}

}  // namespace morvane
