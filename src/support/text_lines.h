// Reading a text file line by line in place, whatever its line ends (CR LF,
// LF, CR) and whether or not it starts with a byte-order mark: each line is a
// view into the text, never a copy.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace morvane {

// The mark some editors put in front of UTF-8 text. It belongs to no line.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The byte-order mark text starts with, or nothing: a rewrite of the text
// starts with it again.
std::string_view ByteOrderMarkOf(std::string_view text);

// Walks the lines of a text without their ends, and without its byte-order
// mark. A final line end does not start an empty last line; a last line
// without an end is still a line. A copy walks on from where the original
// stood.
class LineReader {
 public:
  explicit LineReader(std::string_view text);

  bool AtEnd() const { return position_ >= text_.size(); }

  // The next line; only when not AtEnd.
  std::string_view Next();

  // How many lines Next has given: the last one's number, counting from 1.
  size_t LinesRead() const { return linesRead_; }

 private:
  std::string_view text_;
  size_t position_ = 0;
  size_t linesRead_ = 0;
  // The next LF at or after position_ (text_.size() when there is none),
  // kept so that lines ended by a lone CR do not search the rest again.
  size_t nextLineFeed_;
};

// The same walk over lines already split, from lines[start] on; its
// LinesRead counts the lines before start too.
class LineListReader {
 public:
  LineListReader(const std::vector<std::string_view>& lines, size_t start)
      : lines_(lines), next_(start) {}

  bool AtEnd() const { return next_ >= lines_.size(); }
  std::string_view Next() { return lines_[next_++]; }
  size_t LinesRead() const { return next_; }

 private:
  const std::vector<std::string_view>& lines_;
  size_t next_;
};

// Every line of text, as LineReader reads them.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace morvane
