/*
 * Recognises the region function's code in a Visual Basic line by plain text scanning.
 * IsPointFunctionHead matches a whole point-function head. FindRegionFunctionCall walks one call's
 * parentheses to count its top-level arguments. WithoutAnimationArgument calls it again and again
 * along the line to cut the first argument out of each five-argument call.
 */
#include "shapefiles/region_function_code.h"

namespace morvane {
namespace {

constexpr std::string_view kCallStart = "CreateFormRegion(";
constexpr std::string_view kDeclarationStart = "Function CreateFormRegion(";
constexpr int kAnimatedArgumentCount = 5;

constexpr std::string_view kPointFunctionStart = "Private Function GP";
constexpr std::string_view kPointFunctionTails[] = {
    "(Number As Integer) As Integer", "(Anim As Double, Number As Integer) As Integer"};

}  // namespace

bool IsPointFunctionHead(std::string_view line) {
  if (!line.starts_with(kPointFunctionStart)) return false;
  line.remove_prefix(kPointFunctionStart.size());
  const size_t digits = line.find_first_not_of("0123456789");
  // Zero digits means there is no polygon number; npos means the line ends in digits with no axis
  // letter, so front() below always has a character to read.
  if (digits == 0 || digits == std::string_view::npos) return false;
  line.remove_prefix(digits);
  if (line.front() != 'X' && line.front() != 'Y') return false;
  line.remove_prefix(1);
  for (std::string_view tail : kPointFunctionTails) {
    if (line == tail) return true;
  }
  return false;
}

std::optional<RegionFunctionCall> FindRegionFunctionCall(std::string_view line, size_t from) {
  // A declaration anywhere on the line, even before from, makes the whole line yield nothing, so
  // WithoutAnimationArgument copies declaration lines unchanged.
  if (line.find(kDeclarationStart) != std::string_view::npos) return std::nullopt;
  const size_t start = line.find(kCallStart, from);
  if (start == std::string_view::npos) return std::nullopt;
  RegionFunctionCall call;
  call.argumentsStart = start + kCallStart.size();
  // depth starts at 1 for the call's own "(" and commas count only at depth 1, so
  // "CreateFormRegion(f(1, 2), 3)" has 2 arguments, not 3.
  int depth = 1;
  int commas = 0;
  for (size_t position = call.argumentsStart; position < line.size(); ++position) {
    const char character = line[position];
    if (character == '(') ++depth;
    if (character == ')' && --depth == 0) {
      call.closed = true;
      call.argumentCount = commas + 1;
      return call;
    }
    // Only the first top-level comma sets firstArgumentEnd, after the spaces that follow it: in
    // "CreateFormRegion(0, 1, 1, 0, 0)" it points at the first "1".
    if (character == ',' && depth == 1 && ++commas == 1) {
      call.firstArgumentEnd = line.find_first_not_of(' ', position + 1);
      if (call.firstArgumentEnd == std::string_view::npos) call.firstArgumentEnd = line.size();
    }
  }
  // Reached only when the line ends before the matching ")"; closed stays false.
  return call;
}

std::string WithoutAnimationArgument(std::string_view line) {
  std::string result;
  result.reserve(line.size());
  size_t copiedUpTo = 0;
  for (std::optional<RegionFunctionCall> call = FindRegionFunctionCall(line); call;
       call = FindRegionFunctionCall(line, call->argumentsStart)) {
    // A call inside an argument already taken out goes with it.
    if (call->argumentsStart < copiedUpTo) continue;
    if (!call->closed || call->argumentCount != kAnimatedArgumentCount) continue;
    // Copies through the call's "(" and then resumes at firstArgumentEnd, so the first argument,
    // its comma and the spaces after it are dropped.
    result.append(line.substr(copiedUpTo, call->argumentsStart - copiedUpTo));
    copiedUpTo = call->firstArgumentEnd;
  }
  result.append(line.substr(copiedUpTo));
  return result;
}

}  // namespace morvane
