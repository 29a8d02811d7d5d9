#include "cli_options.h"

#include "support/number_text.h"

namespace morvane::cli {

std::optional<std::vector<int>> ParseIntegers(std::string_view text, char separator,
                                              size_t count, int low, int high) {
  std::vector<int> values;
  size_t start = 0;
  for (;;) {
    const size_t end = std::min(text.find(separator, start), text.size());
    const std::optional<int> value = ParseInteger<int>(text.substr(start, end - start));
    if (!value || *value < low || *value > high) return std::nullopt;
    values.push_back(*value);
    if (end == text.size()) break;
    start = end + 1;
  }
  if (values.size() != count) return std::nullopt;
  return values;
}

CLI::Option* AddSizeOption(CLI::App& command, const std::string& name, PixelSize& size,
                           const std::string& help) {
  return command.add_option_function<std::string>(
      name,
      [&size, name](const std::string& text) {
        const std::optional<std::vector<int>> sides = ParseIntegers(text, 'x', 2, 1, kLargestSide);
        if (!sides) {
          throw CLI::ValidationError(
              name, "expected WxH from 1x1 to " + std::to_string(kLargestSide) + "x" +
                        std::to_string(kLargestSide) + ", e.g. 1920x1080");
        }
        size = {(*sides)[0], (*sides)[1]};
      },
      help);
}

CLI::Option* AddColourOption(CLI::App& command, const std::string& name, uint32_t& colour,
                             const std::string& help) {
  return command.add_option_function<std::string>(
      name,
      [&colour, name](const std::string& text) {
        size_t consumed = 0;
        unsigned long value = 0;
        try {
          value = std::stoul(text, &consumed, 0);
        } catch (const std::exception&) {
          consumed = 0;
        }
        if (consumed == 0 || consumed != text.size() || value > 0xFFFFFF) {
          throw CLI::ValidationError(name, "expected a colour 0xBBGGRR from 0 to 0xFFFFFF");
        }
        colour = static_cast<uint32_t>(value);
      },
      help);
}

}  // namespace morvane::cli
