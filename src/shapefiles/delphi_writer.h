// Writes a Delphi form that shapes itself: the binary form file (.dfm) and
// the unit (.pas) with its region function, point functions and handlers.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "document/shape_document.h"

namespace morvane {

// The form file's size in bytes; only the width and height vary.
inline constexpr size_t kDelphiFormFileSize = 213;

// The form file of a borderless ShapedForm sized to the shape's extent.
std::string WriteDelphiFormFile(const ShapeDocument& document);

// The unit named unitName. progress is called after each object of the
// region function with its 1-based position.
std::string WriteDelphiUnit(const ShapeDocument& document, std::string_view unitName,
                            const std::function<void(int)>& progress);

}  // namespace morvane
