/*
 * Text helpers shared by the toolkit writers. They fill a template's placeholders in one pass,
 * make outside text safe to put in a comment, and format rectangles as array rows.
 */
#include "shapefiles/toolkit_code_text.h"

#include "support/escaped_text.h"

namespace morvane {

std::string FillTemplate(std::string_view text, std::initializer_list<TemplateValue> values) {
  std::string filled;
  size_t copied = 0;
  // At each index the placeholders are tried in the order given, and the first match wins. copied
  // marks where the text not yet copied begins. "Hi NAME!" with {"NAME", "win"} gives "Hi win!".
  for (size_t at = 0; at < text.size(); ++at) {
    for (const auto& [placeholder, value] : values) {
      if (text.substr(at, placeholder.size()) != placeholder) continue;
      filled.append(text.substr(copied, at - copied)).append(value);
      // Jumps to the placeholder's last character so that the loop's ++at resumes just after it.
      at += placeholder.size() - 1;
      copied = at + 1;
      break;
    }
  }
  return filled.append(text.substr(copied));
}

std::string CommentSafe(std::string_view text, CommentStyle style) {
  std::string safe = EscapeControlCharacters(text);
  if (style == CommentStyle::Hash) return safe;
  // A block comment ends at the first "*/", wherever it stands; a backslash
  // between the two keeps the text readable and the comment open.
  for (size_t at = safe.find("*/"); at != std::string::npos; at = safe.find("*/", at + 2)) {
    safe.insert(at + 1, 1, '\\');
  }
  return safe;
}

std::string RectangleRows(const std::vector<ToolkitRectangle>& rectangles, std::string_view open,
                          std::string_view close) {
  std::string rows;
  // Reserves an estimate of 32 bytes a row. Longer rows simply grow the string.
  rows.reserve(rectangles.size() * 32);
  for (const ToolkitRectangle& r : rectangles) {
    rows.append("    ").append(open);
    rows.append(std::to_string(r.x)).append(", ").append(std::to_string(r.y)).append(", ");
    rows.append(std::to_string(r.width)).append(", ").append(std::to_string(r.height));
    rows.append(close).append(",\n");
  }
  return rows;
}

}  // namespace morvane
