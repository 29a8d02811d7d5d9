/*
 * Tests LineReader, SplitLines and LineListReader. A CRLF, an LF or a lone CR each ends a line,
 * and a final line ending adds no empty line. Lines come back as views into the source text.
 * LinesRead counts the lines handed out, plus a listed reader's starting index.
 */
#include "support/text_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace morvane {
namespace {

// Takes the reader by value, so draining it leaves the caller's reader where it stood.
std::vector<std::string> ReadAll(LineReader reader) {
  std::vector<std::string> lines;
  while (!reader.AtEnd()) lines.emplace_back(reader.Next());
  return lines;
}

TEST(LineReaderTest, EndsLinesAtCrLfLfOrALoneCr) {
  struct Case {
    std::string_view text;
    std::vector<std::string> lines;
  };
  // For example, "\r\r\n\n" gives three empty lines: one for the lone CR, one for the CRLF and one
  // for the final LF.
  const Case cases[] = {
      {"", {}},
      {"one", {"one"}},
      {"one\r\n", {"one"}},
      {"one\r\ntwo", {"one", "two"}},
      {"one\n\ntwo\r", {"one", "", "two"}},
      {"\r\r\n\n", {"", "", ""}},
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"a\rb\rc", {"a", "b", "c"}},
      {"a\n\r\nb\r\r", {"a", "", "b", ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadAll(LineReader(c.text)), c.lines) << c.text;
    std::vector<std::string> split;
    for (std::string_view line : SplitLines(c.text)) split.emplace_back(line);
    EXPECT_EQ(split, c.lines) << c.text;
  }
}

TEST(LineReaderTest, LinesAreViewsIntoTheTextAndCountedFromOne) {
  const std::string text = "first\r\nsecond\rthird\n";
  LineReader reader(text);
  EXPECT_EQ(reader.LinesRead(), 0u);
  const std::string_view first = reader.Next();
  // The same address shows that Next returned a view into text rather than a copy of it.
  EXPECT_EQ(first.data(), text.data());
  EXPECT_EQ(reader.LinesRead(), 1u);

  // A copy walks on from where the original stood, and leaves it there.
  LineReader ahead = reader;
  EXPECT_EQ(ahead.Next(), "second");
  EXPECT_EQ(ahead.Next(), "third");
  EXPECT_TRUE(ahead.AtEnd());
  EXPECT_EQ(ahead.LinesRead(), 3u);
  EXPECT_EQ(reader.Next(), "second");
  EXPECT_EQ(reader.LinesRead(), 2u);
}

TEST(LineReaderTest, ListedLinesCountTheLinesBeforeTheirStart) {
  const std::vector<std::string_view> lines = {"zero", "one", "two"};
  // Starting at index 1 counts line "zero" as already read, so LinesRead reaches 3 after the last
  // line.
  LineListReader reader(lines, 1);
  EXPECT_EQ(reader.LinesRead(), 1u);
  EXPECT_EQ(reader.Next(), "one");
  EXPECT_EQ(reader.Next(), "two");
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(reader.LinesRead(), 3u);
}

}  // namespace
}  // namespace morvane
