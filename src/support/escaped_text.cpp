#include "support/escaped_text.h"

#include <cstdint>

namespace morvane {
namespace {

constexpr std::string_view kMessageLineBreak = "\r\n";
constexpr char kHexDigits[] = "0123456789abcdef";

void AppendHex(std::string& out, uint32_t value, int digits) {
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
    out.push_back(kHexDigits[(value >> shift) & 0xF]);
  }
}

void AppendByteEscape(std::string& out, unsigned char byte) {
  switch (byte) {
    case '\n':
      out.append("\\n");
      return;
    case '\r':
      out.append("\\r");
      return;
    case '\t':
      out.append("\\t");
      return;
    default:
      out.append("\\x");
      AppendHex(out, byte, 2);
  }
}

// The length of the valid UTF-8 sequence of two to four bytes at the front
// of text, and its code point; a length of 0 when there is none (a stray
// continuation byte, an overlong form, a surrogate, a cut-off sequence).
struct Utf8Sequence {
  size_t length = 0;
  uint32_t codePoint = 0;
};

Utf8Sequence DecodeUtf8(std::string_view text) {
  const auto byte = [&text](size_t index) { return static_cast<unsigned char>(text[index]); };
  const unsigned char lead = byte(0);
  size_t length = 0;
  uint32_t codePoint = 0;
  // The second byte's range rules out overlong forms, surrogates and code
  // points past U+10FFFF.
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    if (lead == 0xE0) secondLow = 0xA0;
    if (lead == 0xED) secondHigh = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    if (lead == 0xF0) secondLow = 0x90;
    if (lead == 0xF4) secondHigh = 0x8F;
  } else {
    return {};
  }
  if (text.size() < length || byte(1) < secondLow || byte(1) > secondHigh) return {};
  for (size_t index = 1; index < length; ++index) {
    if ((byte(index) & 0xC0) != 0x80) return {};
    codePoint = (codePoint << 6) | (byte(index) & 0x3F);
  }
  return {length, codePoint};
}

// Characters that are controls although they take more than one byte: a
// terminal obeys the C1 controls, and a text view breaks its line at the
// separators.
bool IsWideControl(uint32_t codePoint) {
  return (codePoint >= 0x80 && codePoint <= 0x9F) || codePoint == 0x2028 || codePoint == 0x2029;
}

}  // namespace

std::string EscapeControlCharacters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t index = 0;
  while (index < text.size()) {
    const unsigned char byte = static_cast<unsigned char>(text[index]);
    if (byte < 0x20 || byte == 0x7F) {
      AppendByteEscape(out, byte);
      ++index;
      continue;
    }
    if (byte < 0x80) {
      out.push_back(static_cast<char>(byte));
      ++index;
      continue;
    }
    const Utf8Sequence sequence = DecodeUtf8(text.substr(index));
    if (sequence.length == 0) {
      AppendByteEscape(out, byte);
      ++index;
      continue;
    }
    if (IsWideControl(sequence.codePoint)) {
      out.append("\\u");
      AppendHex(out, sequence.codePoint, 4);
    } else {
      out.append(text.substr(index, sequence.length));
    }
    index += sequence.length;
  }
  return out;
}

std::string EscapeMessageText(std::string_view message, std::string_view lineBreak) {
  std::string out;
  for (;;) {
    const size_t end = message.find(kMessageLineBreak);
    out.append(EscapeControlCharacters(message.substr(0, end)));
    if (end == std::string_view::npos) return out;
    out.append(lineBreak);
    message.remove_prefix(end + kMessageLineBreak.size());
  }
}

}  // namespace morvane
