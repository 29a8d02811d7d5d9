#include "support/number_text.h"

#include <cmath>

namespace morvane {
namespace {

// The length of the run of decimal digits at the start of text.
size_t DigitRunLength(std::string_view text) {
  size_t length = 0;
  while (length < text.size() && text[length] >= '0' && text[length] <= '9') ++length;
  return length;
}

// Whether text is exactly a decimal number: digits with an optional
// fraction (at least one digit in all), then an optional exponent.
bool IsDecimalNumber(std::string_view text) {
  const size_t whole = DigitRunLength(text);
  text.remove_prefix(whole);
  size_t fraction = 0;
  if (text.starts_with('.')) {
    text.remove_prefix(1);
    fraction = DigitRunLength(text);
    text.remove_prefix(fraction);
  }
  if (whole + fraction == 0) return false;
  if (text.empty()) return true;
  if (text[0] != 'e' && text[0] != 'E') return false;
  text.remove_prefix(1);
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  return !text.empty() && DigitRunLength(text) == text.size();
}

}  // namespace

std::optional<double> ParseTypedNumber(std::string_view text) {
  text = TrimSpaces(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (!IsDecimalNumber(text)) return std::nullopt;
  // from_chars never consults the locale, so "." is the decimal point everywhere.
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  return negative ? -value : value;
}

std::optional<int16_t> ConvertToInt16(double number) {
  // The default rounding mode takes halves to the even neighbour.
  const double rounded = std::nearbyint(number);
  if (!(rounded >= std::numeric_limits<int16_t>::min() &&
        rounded <= std::numeric_limits<int16_t>::max())) {
    return std::nullopt;
  }
  return static_cast<int16_t>(rounded);
}

std::optional<int16_t> ParseTypedInt16(std::string_view text) {
  const std::optional<double> number = ParseTypedNumber(text);
  if (!number) return std::nullopt;
  return ConvertToInt16(*number);
}

}  // namespace morvane
