// Text from outside (file names above all) made safe to show: nothing in it
// can break a message's line or reach a terminal as an escape sequence.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

// text with every control character written as an escape: "\n", "\r" and
// "\t", other C0 controls and DEL as "\x1b"; the C1 controls and Unicode's
// line and paragraph separators as "\u009b", "\u2028"; and each byte that
// is not part of valid UTF-8 as "\xe9". Everything else, other languages'
// letters included, stays as it is. A backslash stays too, so that a name
// written with "\" separators reads as typed.
std::string EscapeControlCharacters(std::string_view text);

// A message's own line breaks are CR LF: each becomes lineBreak, and every
// other control character, a file name's newline among them, is escaped as
// by EscapeControlCharacters.
std::string EscapeMessageText(std::string_view message, std::string_view lineBreak);

}  // namespace morvane
