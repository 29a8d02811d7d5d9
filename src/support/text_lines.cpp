/*
 * Splits text into views of its lines without copying, taking LF, CR LF or a lone CR as a line
 * end, after a leading UTF-8 byte-order mark is dropped. LineReader keeps the offset of the next
 * LF and, on each Next, looks for a CR before it to find where the line ends and where the next
 * one starts.
 */
#include "support/text_lines.h"

#include <cstring>

namespace morvane {
namespace {

// Gives text.size() when from is past the end or no LF follows, so that size means none.
size_t FindLineFeed(std::string_view text, size_t from) {
  if (from >= text.size()) return text.size();
  const void* found = std::memchr(text.data() + from, '\n', text.size() - from);
  return found ? static_cast<size_t>(static_cast<const char*>(found) - text.data()) : text.size();
}

}  // namespace

std::string_view ByteOrderMarkOf(std::string_view text) {
  return text.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark : std::string_view();
}

LineReader::LineReader(std::string_view text)
    : text_(text.substr(ByteOrderMarkOf(text).size())), nextLineFeed_(FindLineFeed(text_, 0)) {}

std::string_view LineReader::Next() {
  // Two vectorised searches (LF, then a CR before it) instead of a test of
  // every character: splitting was most of the time of reading a form.
  const char* data = text_.data();
  // The cached LF lies behind once a line has ended on it; e.g. "a\rb\nc" reuses offset 3 for "a"
  // and "b", then searches again from 4.
  if (nextLineFeed_ < position_) nextLineFeed_ = FindLineFeed(text_, position_);
  size_t end = nextLineFeed_;
  // With no LF left, end is the text's size and after is one past it, which AtEnd still counts as
  // the end.
  size_t after = end + 1;
  const void* carriageReturn = std::memchr(data + position_, '\r', end - position_);
  if (carriageReturn) {
    end = static_cast<const char*>(carriageReturn) - data;
    // A CR directly followed by LF takes both, so "a\r\nb" gives "a" then "b" with no empty line
    // between.
    after = end + 1 < text_.size() && data[end + 1] == '\n' ? end + 2 : end + 1;
  }
  const std::string_view line = text_.substr(position_, end - position_);
  position_ = after;
  ++linesRead_;
  return line;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (LineReader reader(text); !reader.AtEnd();) lines.push_back(reader.Next());
  return lines;
}

}  // namespace morvane
