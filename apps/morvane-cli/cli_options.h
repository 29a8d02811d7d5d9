// Option types shared by morvane-cli's commands.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

namespace morvane::cli {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// Adds an option taking a size written "WxH" (both at least 1).
CLI::Option* AddSizeOption(CLI::App& command, const std::string& name, PixelSize& size,
                           const std::string& help);

// Adds an option taking a colour 0x00BBGGRR, written in hex ("0x0000FF") or decimal.
CLI::Option* AddColourOption(CLI::App& command, const std::string& name, uint32_t& colour,
                             const std::string& help);

}  // namespace morvane::cli
