// Comparing texts whose letter case does not count, such as file extensions
// and the settings' "True" and "False"; only ASCII letters fold.
#pragma once

#include <algorithm>
#include <string_view>

namespace morvane {

inline char LowerAsciiLetter(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                              : character;
}

inline bool EqualIgnoringCase(std::string_view left, std::string_view right) {
  return std::ranges::equal(left, right, [](char a, char b) {
    return LowerAsciiLetter(a) == LowerAsciiLetter(b);
  });
}

inline bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() &&
         EqualIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

}  // namespace morvane
