/*
 * Pure rules the drawing tools apply to pointer positions before they become object coordinates:
 * 16-bit rounding, grid snapping, the Shift constraints, the corner point of a rounded rectangle,
 * and the readout text. None of them keeps state.
 */
#include "editing/drawing_geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "support/number_text.h"

namespace morvane {

int16_t RoundToInt16(double value) {
  // NaN gives 0. Clamping before the cast keeps out-of-range values defined: 2.5 gives 2, 3.5
  // gives 4, and 40000 gives 32767.
  if (std::isnan(value)) return 0;
  // The default rounding mode takes halves to the even neighbour.
  const double rounded = std::nearbyint(value);
  const double clamped = std::clamp(rounded, double{std::numeric_limits<int16_t>::min()},
                                    double{std::numeric_limits<int16_t>::max()});
  return static_cast<int16_t>(clamped);
}

double SnapToGrid(double value, int16_t spacing) {
  if (spacing < 1) return value;
  // With spacing 10, a value of 25 gives a quotient of 2.5, which rounds to 2, so 20. A value of
  // 35 gives 3.5, which rounds to 4, so 40.
  const float quotient = static_cast<float>(value) / static_cast<float>(spacing);
  return static_cast<double>(std::nearbyint(quotient)) * spacing;
}

void ConstrainToAxis(double& x, double& y, int16_t startX, int16_t startY) {
  // Equal offsets count as horizontal.
  if (std::abs(y - startY) > std::abs(x - startX)) {
    x = startX;
    return;
  }
  y = startY;
}

void ConstrainToSquare(double& x, double& y, int16_t startX, int16_t startY) {
  // The second test sees the changed x. From (0,0), the pointer (10,-30) fails the first test,
  // then sets y to 10.
  if (y - startY > x - startX) x = startX + (y - startY);
  if (x - startX > y - startY) y = startY + (x - startX);
}

void ConstrainCornerPoint(double& x, double& y, const CornerBox& box, bool shiftHeld) {
  // In the box 0,0 to 21,11, the point (50,50) is limited to (10.5, 5.5) and floors to (10,5).
  // With Shift it becomes (5.5, 5.5), then (5,5).
  x = std::max(x, box.Left + 1.0);
  y = std::max(y, box.Top + 1.0);
  // The limit is half the box and may be a half pixel.
  x = box.Left + std::min(x - box.Left, (box.Right - box.Left) / 2.0);
  y = box.Top + std::min(y - box.Top, (box.Bottom - box.Top) / 2.0);
  if (shiftHeld) {
    if (x - box.Left > y - box.Top) x = box.Left + (y - box.Top);
    if (y - box.Top > x - box.Left) y = box.Top + (x - box.Left);
  }
  x = std::floor(x);
  y = std::floor(y);
}

namespace {

void AppendNumber(std::string& out, double value) {
  constexpr double kLargestExact = 9007199254740992.0;  // 2^53
  // Whole numbers below 2^53 print without a fraction. Every other value uses the shortest form
  // to_chars gives.
  if (value == std::floor(value) && std::abs(value) < kLargestExact) {
    AppendInteger(out, static_cast<int64_t>(value));
    return;
  }
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

}  // namespace

std::string FormatPosition(double x, double y) {
  std::string text;
  text.reserve(16);
  AppendNumber(text, x);
  text.push_back(',');
  AppendNumber(text, y);
  return text;
}

}  // namespace morvane
