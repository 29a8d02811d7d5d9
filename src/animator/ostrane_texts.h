// The animation tool's title, used on its window and its messages.
#pragma once

#include <string_view>

namespace morvane {

inline constexpr std::string_view kOstraneTitle = "ZEPRA Ostrane";

}  // namespace morvane
