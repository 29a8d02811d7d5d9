// Option types shared by morvane-cli's commands.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::cli {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// The largest side a size option takes: a picture or a screen the 16-bit
// shape files can describe.
inline constexpr int kLargestSide = 32767;

// The values of text between its separators, as they are written.
std::vector<std::string_view> SeparatedValues(std::string_view text, char separator);

// True when value is written as a whole number (an optional "-" and
// digits), whatever its size.
bool IsWholeNumberText(std::string_view value);

// Exactly count whole numbers separated by separator, each from low to high;
// none for any other text (no wrapping past the range).
std::optional<std::vector<int>> ParseIntegers(std::string_view text, char separator,
                                              size_t count, int low, int high);

// Adds an option taking a size written "WxH" (both from 1 to kLargestSide).
CLI::Option* AddSizeOption(CLI::App& command, const std::string& name, PixelSize& size,
                           const std::string& help);

// Adds an option taking a decimal whole number from low to high (no octal,
// hex or words, which CLI11's own reading of an int would take).
CLI::Option* AddWholeNumberOption(CLI::App& command, const std::string& name, int& value,
                                  int low, int high, const std::string& help);

// Adds an option taking a colour 0x00BBGGRR, written in hex ("0x0000FF") or decimal.
CLI::Option* AddColourOption(CLI::App& command, const std::string& name, uint32_t& colour,
                             const std::string& help);

}  // namespace morvane::cli
