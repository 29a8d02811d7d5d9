// What the fuzz targets check besides "no crash": objects compared by value
// and a trap that stops the fuzzer at the first broken law.
#pragma once

#include <algorithm>
#include <string_view>

#include "document/drawing_object.h"

namespace morvane::fuzzing {

// The lists hold the same objects, in the same order.
inline bool SameObjects(const DrawingObjectList& a, const DrawingObjectList& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const DrawingObjectRef& x, const DrawingObjectRef& y) { return *x == *y; });
}

// Stops the fuzzer (or the replay) when a law does not hold.
inline void Require(bool law) {
  if (!law) __builtin_trap();
}

// The input as text.
inline std::string_view TextOf(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace morvane::fuzzing
