// Numbers to and from text: shortest decimal form out, strict parsing in,
// the numbers users type, and the spaces numbers may stand between.
#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// The text without the spaces before and after it.
inline std::string_view TrimSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Shortest decimal form: "-" for negatives, no leading zeros or spaces.
template <typename Integer>
std::string FormatInteger(Integer value) {
  char buffer[24];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

// Appends the shortest decimal form of value to out, without a temporary.
template <typename Integer>
void AppendInteger(std::string& out, Integer value) {
  char buffer[24];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, end);
}

// Parses text that is exactly an optional "-" and decimal digits, in the
// range of Integer. Anything else (spaces, "+", decimals, overflow) fails.
template <typename Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
  if (text.empty()) return std::nullopt;
  Integer value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A number as the user types it, read in the C locale whatever the desktop's
// language: spaces around it, an optional sign, digits with an optional
// fraction ("12.5", ".5", "5."), an optional exponent ("1e3", "2.5E-1").
// None for any other text ("12,5", "", "-", "1e") and for a value beyond
// what a double holds.
std::optional<double> ParseTypedNumber(std::string_view text);

// The number as a 16-bit integer: the nearest, halves to the even one; none
// when that lies outside -32768..32767.
std::optional<int16_t> ConvertToInt16(double number);

// A typed number that a 16-bit field can hold, converted as above.
std::optional<int16_t> ParseTypedInt16(std::string_view text);

}  // namespace morvane
