// Builds an 8-bit text file in memory, one CR LF terminated line at a time.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "support/number_text.h"

namespace morvane {

class TextWriter {
 public:
  explicit TextWriter(std::string& out) : out_(out) {}

  // Appends the parts (texts and integers, integers in shortest decimal
  // form) and no line end.
  template <typename... Parts>
  void Text(const Parts&... parts) {
    (AppendPart(parts), ...);
  }

  // Appends the parts and ends the line with CR LF.
  template <typename... Parts>
  void Line(const Parts&... parts) {
    (AppendPart(parts), ...);
    out_.append("\r\n");
  }

  std::string& buffer() { return out_; }

 private:
  template <std::integral Integer>
  void AppendPart(Integer value) {
    AppendInteger(out_, value);
  }
  void AppendPart(char c) { out_.push_back(c); }
  void AppendPart(std::string_view text) { out_.append(text); }
  void AppendPart(const std::string& text) { out_.append(text); }
  void AppendPart(const char* text) { out_.append(text); }

  std::string& out_;
};

}  // namespace morvane
