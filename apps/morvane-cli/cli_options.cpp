#include "cli_options.h"

#include <cstdio>

namespace morvane::cli {

CLI::Option* AddSizeOption(CLI::App& command, const std::string& name, PixelSize& size,
                           const std::string& help) {
  return command.add_option_function<std::string>(
      name,
      [&size, name](const std::string& text) {
        int consumed = 0;
        PixelSize parsed;
        if (std::sscanf(text.c_str(), "%dx%d%n", &parsed.width, &parsed.height, &consumed) != 2 ||
            static_cast<size_t>(consumed) != text.size() || parsed.width < 1 || parsed.height < 1) {
          throw CLI::ValidationError(name, "expected WxH, e.g. 1920x1080");
        }
        size = parsed;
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
