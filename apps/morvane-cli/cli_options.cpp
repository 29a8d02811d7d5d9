/*
 * Reads the text of number, size and colour options itself rather than through CLI11's
 * conversions. SeparatedValues splits the text, and ParseIntegers turns each piece into an int
 * within a range. Each Add…Option function registers a CLI11 callback that parses the written
 * string and stores the result through a captured reference. A bad value throws
 * CLI::ValidationError, so CLI11 reports it under the option's name. The variables handed in must
 * outlive the parse, because the callbacks keep references to them.
 */
#include "cli_options.h"

#include <algorithm>
#include <charconv>

#include "support/number_text.h"

namespace morvane::cli {

// Every separator ends a value, so empty pieces are kept: "" gives one empty value, "3x" gives "3"
// and "", and "1x2x3" gives three. The views point into text, which must outlive them.
std::vector<std::string_view> SeparatedValues(std::string_view text, char separator) {
  std::vector<std::string_view> values;
  size_t start = 0;
  for (;;) {
    // find returns npos when no separator is left, and min turns that into text.size(), so the
    // last piece runs to the end.
    const size_t end = std::min(text.find(separator, start), text.size());
    values.push_back(text.substr(start, end - start));
    if (end == text.size()) return values;
    start = end + 1;
  }
}

bool IsWholeNumberText(std::string_view value) {
  // Only one leading "-" is removed, so a lone "-" leaves empty text and fails, and "--5" fails on
  // the second "-".
  if (value.starts_with('-')) value.remove_prefix(1);
  return !value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<std::vector<int>> ParseIntegers(std::string_view text, char separator,
                                              size_t count, int low, int high) {
  const std::vector<std::string_view> texts = SeparatedValues(text, separator);
  // A wrong count fails before any piece is read: "1920x1080x3" with count 2 gives nothing.
  if (texts.size() != count) return std::nullopt;
  std::vector<int> values;
  for (std::string_view written : texts) {
    const std::optional<int> value = ParseInteger<int>(written);
    // One piece that ParseInteger cannot read, or that falls outside low..high, fails the whole
    // text.
    if (!value || *value < low || *value > high) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

CLI::Option* AddSizeOption(CLI::App& command, const std::string& name, PixelSize& size,
                           const std::string& help) {
  return command.add_option_function<std::string>(
      name,
      [&size, name](const std::string& text) {
        // "1920x1080" splits on 'x' into "1920" and "1080", both in 1..kLargestSide, giving {1920,
        // 1080}. "0x5" fails because 0 is below 1.
        const std::optional<std::vector<int>> sides = ParseIntegers(text, 'x', 2, 1, kLargestSide);
        if (!sides) {
          throw CLI::ValidationError(
              name, "expected WxH from 1x1 to " + std::to_string(kLargestSide) + "x" +
                        std::to_string(kLargestSide) + ", e.g. 1920x1080");
        }
        // The target changes only after both sides pass, so a rejected value leaves the earlier
        // size in place.
        size = {(*sides)[0], (*sides)[1]};
      },
      help);
}

CLI::Option* AddWholeNumberOption(CLI::App& command, const std::string& name, int& value,
                                  int low, int high, const std::string& help) {
  return command.add_option_function<std::string>(
      name,
      [&value, name, low, high](const std::string& text) {
        // Splitting on ',' with a count of 1 makes "3,4" two pieces, so it fails rather than being
        // read as 3.
        const std::optional<std::vector<int>> number = ParseIntegers(text, ',', 1, low, high);
        if (!number) {
          throw CLI::ValidationError(name, "expected a whole number from " + std::to_string(low) +
                                               " to " + std::to_string(high));
        }
        value = number->front();
      },
      help);
}

namespace {

// "0x" and hex digits, or decimal digits; nothing else (no sign or spaces).
std::optional<uint32_t> ParseColour(std::string_view text) {
  const bool hex = text.starts_with("0x") || text.starts_with("0X");
  // After "0x" the rest is read in base 16, otherwise in base 10: "0x0000FF" and "255" both give
  // 255. "0x" alone leaves empty text and fails.
  if (hex) text.remove_prefix(2);
  if (text.empty()) return std::nullopt;
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, hex ? 16 : 10);
  // from_chars stops at the first character that is not a digit of the base and reports overflow
  // as an error. Trailing text such as "0xFFg", a sign, and values beyond uint32_t all fail, and
  // anything above 24 bits is refused.
  if (error != std::errc() || end != text.data() + text.size() || value > 0xFFFFFF) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

CLI::Option* AddColourOption(CLI::App& command, const std::string& name, uint32_t& colour,
                             const std::string& help) {
  return command.add_option_function<std::string>(
      name,
      [&colour, name](const std::string& text) {
        const std::optional<uint32_t> value = ParseColour(text);
        if (!value) {
          throw CLI::ValidationError(name, "expected a colour 0xBBGGRR from 0 to 0xFFFFFF");
        }
        colour = *value;
      },
      help);
}

}  // namespace morvane::cli
