// Pieces every toolkit writer uses: a file's text filled in from a template,
// text from outside made safe inside a generated comment, and the rectangles
// as rows of a static array.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shapefiles/toolkit_shape.h"

namespace morvane {

// A placeholder of a template (an upper-case word such as "NAME") and its value.
using TemplateValue = std::pair<std::string_view, std::string_view>;

// text with every placeholder replaced by its value, in one pass from the
// left: a value is never searched for placeholders itself.
std::string FillTemplate(std::string_view text, std::initializer_list<TemplateValue> values);

enum class CommentStyle {
  Block,  // C, C++ and CSS: /* ... */
  Hash,   // Python: # to the end of the line
};

// text to stand inside a comment of one line: control characters escaped, so
// it cannot start a new line, and in a block comment "*/" broken, so it
// cannot end the comment either.
std::string CommentSafe(std::string_view text, CommentStyle style);

// One line a rectangle, "    {x, y, width, height},\n" with open "{" and
// close "}".
std::string RectangleRows(const std::vector<ToolkitRectangle>& rectangles, std::string_view open,
                          std::string_view close);

}  // namespace morvane
