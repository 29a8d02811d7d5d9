#include "support/text_lines.h"

namespace morvane {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  size_t position = 0;
  while (position < text.size()) {
    char c = text[position];
    if (c != '\r' && c != '\n') {
      ++position;
      continue;
    }
    lines.push_back(text.substr(start, position - start));
    bool crlf = c == '\r' && position + 1 < text.size() && text[position + 1] == '\n';
    position += crlf ? 2 : 1;
    start = position;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace morvane
