// The help file: its format, its faults, and that every help context id the
// tools carry has a topic in the file we ship.
#include "shell/help_file.h"

#include <gtest/gtest.h>

#include "shell/built_in_layout.h"
#include "tracer_window/tracer_command_table.h"
#include "support/file_io.h"

namespace morvane {
namespace {

// The parser joins the lines of one paragraph with a space and separates paragraphs with a
// newline. For example, "One line" and "and more." become "One line and more.", and the blank line
// before "Second." becomes "\n".
TEST(HelpFileTest, TopicsKeepTheirParagraphs) {
  Expected<HelpFile> file = ParseHelpFile(
      "ZEPRA Help File 1\r\nTitle\r\n\r\n#topic 7 Seven\r\nOne line\r\nand more.\r\n\r\nSecond."
      "\r\n#topic 9\r\n",
      "h.hlp");
  ASSERT_TRUE(file) << file.message();
  EXPECT_EQ(file->Title, "Title");
  ASSERT_EQ(file->Topics.size(), 2u);
  EXPECT_EQ(file->FindTopic(7)->Title, "Seven");
  EXPECT_EQ(file->FindTopic(7)->Text, "One line and more.\nSecond.");
  // A topic header with nothing after it yields an empty text, not an error.
  EXPECT_EQ(file->FindTopic(9)->Text, "");
  EXPECT_EQ(file->FindTopic(8), nullptr);
}

TEST(HelpFileTest, FaultsNameTheFileAndLine) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "h.hlp is not a help file of this program."},
      {"Some other file\r\nTitle\r\n", "h.hlp is not a help file of this program."},
      {"ZEPRA Help File 1\r\nT\r\nstray\r\n", "h.hlp, line 3: text before the first topic."},
      {"ZEPRA Help File 1\r\nT\r\n#topic x Y\r\n", "h.hlp, line 3: the topic has no valid number."},
      {"ZEPRA Help File 1\r\nT\r\n#topic 0 Y\r\n", "h.hlp, line 3: the topic has no valid number."},
      {"ZEPRA Help File 1\r\nT\r\n#topic 5 A\r\n#topic 5 B\r\n",
       "h.hlp, line 4: topic 5 appears twice."},
  };
  for (const auto& c : cases) {
    Expected<HelpFile> file = ParseHelpFile(c.text, "h.hlp");
    ASSERT_FALSE(file) << c.text;
    EXPECT_EQ(file.message(), c.message);
  }
}

// Reads the help file at the path the MORVANE_HELP_FILE macro gives, so a tool added without a
// topic fails here.
TEST(HelpFileTest, EveryToolsHelpIdHasATopicInTheShippedFile) {
  Expected<std::string> text = ReadWholeFile(MORVANE_HELP_FILE);
  ASSERT_TRUE(text) << text.message();
  Expected<HelpFile> file = ParseHelpFile(*text, MORVANE_HELP_FILE);
  ASSERT_TRUE(file) << file.message();
  // The editor's tools and the edge tracer's.
  for (const std::vector<Tool>& tools : {BuiltInLayout().Tools, MakeTracerCommandBar().Tools()}) {
    for (const Tool& tool : tools) {
      // Zero means the tool has no help topic. The parser also refuses topic 0, so no topic could
      // match it.
      if (tool.HelpContextId == 0) continue;
      // The tool's key is streamed so that a failure names the tool that lacks a topic.
      EXPECT_NE(file->FindTopic(tool.HelpContextId), nullptr) << tool.Key;
    }
  }
}

}  // namespace
}  // namespace morvane
