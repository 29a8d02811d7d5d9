#include "support/escaped_text.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane {
namespace {

TEST(EscapedTextTest, ControlsAndBytesThatAreNotUtf8BecomeEscapes) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"/tmp/plain name.frm", "/tmp/plain name.frm"},
      {"a\nb\rc\td", "a\\nb\\rc\\td"},
      {"\x1b[31mred\x07", "\\x1b[31mred\\x07"},
      {std::string("nul\0del\x7f", 8), "nul\\x00del\\x7f"},
      // Letters of other languages stay; C1 controls and line separators do not.
      {"caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x99\x82", "caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x99\x82"},
      {"\xc2\x9b" "31m \xc2\x85 \xe2\x80\xa8 \xe2\x80\xa9", "\\u009b31m \\u0085 \\u2028 \\u2029"},
      // A lone C1 byte, Latin-1 text, a cut-off sequence, an overlong "/",
      // a surrogate and a code point past U+10FFFF.
      {"\x9b" "caf\xe9", "\\x9bcaf\\xe9"},
      {"end\xe6\x97", "end\\xe6\\x97"},
      {"\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80",
       "\\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80"},
      {"C:\\Forms\\shape.frm", "C:\\Forms\\shape.frm"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(EscapeControlCharacters(row.text), row.shown) << row.text;
  }
}

TEST(EscapedTextTest, AMessageKeepsItsOwnLineBreaksOnly) {
  const std::string message = "/tmp/a\nb.frm already exists.\r\nDo you want to replace it?";
  EXPECT_EQ(EscapeMessageText(message, "\n"),
            "/tmp/a\\nb.frm already exists.\nDo you want to replace it?");
  EXPECT_EQ(EscapeMessageText(message, " "),
            "/tmp/a\\nb.frm already exists. Do you want to replace it?");
  EXPECT_EQ(EscapeMessageText("\r\n\r\n\r", "|"), "||\\r");
}

}  // namespace
}  // namespace morvane
