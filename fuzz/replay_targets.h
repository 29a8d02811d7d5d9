// The fuzz targets linked into the replay program, each by its name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace morvane::fuzzing {

struct ReplayTarget {
  std::string_view name;
  int (*testOneInput)(const uint8_t* data, size_t size);
};

std::span<const ReplayTarget> ReplayTargets();

}  // namespace morvane::fuzzing
