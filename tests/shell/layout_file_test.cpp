/*
 * Checks how toolbar layouts become text and come back. Writing and then reading must round-trip
 * the built-in layout, an awkward hand-built one and an empty one, and the written text is held to
 * an exact CRLF form. The reader must skip members it does not know and decode JSON escapes. Each
 * refusal must give its cause, and where it has one the line and column, behind a fixed prefix
 * that names the file. ToolsAndBands wraps fragments in a valid header, so every column in the
 * cases counts from that header. The file functions add the size limit and name the file that
 * failed.
 */
#include "shell/layout_file.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/built_in_layout.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

// A tool and a band in the shapes a user's layout may take.
CommandBarLayout AwkwardLayout() {
  // Every field is set away from its default. The caption holds a quote, a backslash, a tab and CR
  // LF, and the tooltip a byte above 0x7F and a control byte, so the writer's escaping must bring
  // each back unchanged.
  Tool tool;
  tool.Key = "Extras";
  tool.Id = -7;
  tool.Caption = "Say \"hi\" \\ back\tnow\r\n";
  tool.ToolTipText = "caf\xe9 \x01";
  tool.Enabled = false;
  tool.Checked = true;
  tool.Visible = false;
  // This is the largest int, the top of the range the reader accepts for whole numbers.
  tool.HelpContextId = 2147483647;
  tool.Style = ToolStyle::MenuTitle;
  tool.OpensBand = "Extras Menu";
  Band menu;
  menu.Name = "Extras Menu";
  menu.Kind = BandKind::PopupMenu;
  menu.Visible = false;
  // The same key is listed twice, and the round trip must keep both entries.
  menu.ToolKeys = {"Extras", "Extras"};
  // This band keeps every default, so defaults round-trip as well.
  Band empty;
  empty.Name = "Empty";
  return CommandBarLayout{{tool}, {menu, empty}};
}

// The prefix up to and including "[" is 61 characters, so a tool fragment begins at column 62. For
// example, in {"key": "A", "id": 2147483648} the number starts at column 81.
std::string ToolsAndBands(const std::string& tools, const std::string& bands) {
  return "{\"format\": \"Morvane toolbar layout\", \"version\": 1, \"tools\": [" + tools +
         "], \"bands\": [" + bands + "]}";
}

TEST(LayoutFileTest, WhatIsWrittenReadsBackTheSame) {
  // CommandBarLayout{} is the empty case: no tools and no bands still have to read back.
  for (const CommandBarLayout& layout : {BuiltInLayout(), AwkwardLayout(), CommandBarLayout{}}) {
    std::string text = WriteLayoutText(layout);
    Expected<CommandBarLayout> read = ReadLayoutText(text, "a.lyt");
    ASSERT_TRUE(read.ok()) << read.message();
    EXPECT_EQ(*read, layout);
  }
}

TEST(LayoutFileTest, WritesOneToolOrBandALineWithCrLf) {
  CommandBar commandBar = MakeBuiltInCommandBar();
  commandBar.SetItems("ZLevel", {"1:2"});  // run-time contents are not part of a layout
  std::string text = WriteLayoutText(commandBar.CaptureLayout());
  EXPECT_TRUE(text.starts_with(
      "{\r\n  \"format\": \"Morvane toolbar layout\",\r\n  \"version\": 1,\r\n  \"tools\": [\r\n"
      "    {\"key\": \"mnuFile\", "));
  EXPECT_NE(text.find("\r\n    {\"key\": \"New\", \"id\": 20000, \"caption\": \"&New\", \"toolTip\": "
                      "\"Clear Drawing Area\", \"description\": \"Clears drawing area\", "
                      "\"category\": \"File\", \"enabled\": true, \"checked\": false, \"visible\": "
                      "true, \"helpContextId\": 1040, \"shortcut\": \"Ctrl+N\", \"style\": "
                      "\"button\", \"opensBand\": \"\"},\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("\r\n    {\"name\": \"Zoom\", \"caption\": \"Zoom Controls\", \"kind\": "
                      "\"toolbar\", \"visible\": true, \"tools\": [\"ShowZoom\", \"ZLevel\", "
                      "\"ZoomGrid\"]}\r\n  ]\r\n}\r\n"),
            std::string::npos);
  EXPECT_EQ(text.find("1:2"), std::string::npos);
  // Only the first line end is checked: the first '\n' must come straight after a '\r'.
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
}

// The unknown "icon" member holds a number, a float, null and a bool in nested arrays, and the
// band carries an unknown "dock". The band's tools name the tool through the decoded key, so the
// load succeeds only if both strings decode to the same text.
TEST(LayoutFileTest, ReadsEscapesAndSkipsMembersItDoesNotKnow) {
  std::string text = ToolsAndBands(
      "{\"icon\": {\"size\": [16, 1.5e2, null, true]}, \"key\": \"A\\u00e9\\ud83d\\ude00\\/\"}",
      "{\"name\": \"B\", \"dock\": \"left\", \"tools\": [\"A\\u00e9\\ud83d\\ude00/\"]}");
  Expected<CommandBarLayout> read = ReadLayoutText(text, "a.lyt");
  ASSERT_TRUE(read.ok()) << read.message();
  ASSERT_EQ(read->Tools.size(), 1u);
  EXPECT_EQ(read->Tools[0].Key, "A\xc3\xa9\xf0\x9f\x98\x80/");
  // A band with no "kind" reads as a toolbar.
  EXPECT_EQ(read->Bands[0].Kind, BandKind::Toolbar);
}

TEST(LayoutFileTest, RefusesBrokenTextWithTheCauseAndPlace) {
  struct Case {
    std::string text;
    std::string cause;
  };
  const std::string tool = "{\"key\": \"A\"}";
  // The "version 2" case has no tools yet reports its version, so the version is checked before
  // the tools.
  const Case cases[] = {
      {"", "the text ends too early at line 1, column 1"},
      {"[]", "\"{\" was expected at line 1, column 1"},
      {"{\"format\": \"Other\", \"tools\": [], \"bands\": []}", "it is not a layout file"},
      {"{\"tools\": [], \"bands\": []}", "it is not a layout file"},
      {"{\"format\": \"Morvane toolbar layout\", \"bands\": []}", "it lists no tools"},
      {"{\"format\": \"Morvane toolbar layout\", \"version\": 2}",
       "its version 2 is not one this program reads"},
      {ToolsAndBands("{\"key\": \"A\",\r\n \"id\": 1.5}", ""),
       "\"id\" must be a whole number from -2147483648 to 2147483647 at line 2, column 8"},
      {ToolsAndBands("{\"key\": \"A\",\r\r\n\n \"id\": true}", ""),
       "\"id\" must be a whole number from -2147483648 to 2147483647 at line 4, column 8"},
      {ToolsAndBands("{\"key\": \"A\", \"id\": 2147483648}", ""),
       "\"id\" must be a whole number from -2147483648 to 2147483647 at line 1, column 81"},
      {ToolsAndBands("{\"key\": \"A\", \"enabled\": 1}", ""),
       "\"enabled\" must be true or false at line 1, column 86"},
      {ToolsAndBands("{\"key\": \"A\", \"style\": \"slider\"}", ""),
       "the tool style \"slider\" is unknown"},
      {ToolsAndBands(tool, "{\"name\": \"B\", \"kind\": \"ribbon\"}"),
       "the band kind \"ribbon\" is unknown"},
      {ToolsAndBands("{\"key\": \"A\nB\"}", ""),
       "a text holds a control character at line 1, column 72"},
      {ToolsAndBands("{\"key\": \"A\\x\"}", ""),
       "a text holds an unknown escape at line 1, column 73"},
      {ToolsAndBands("{\"key\": \"\\ud800\"}", ""), "a \\u escape is half a pair at line 1, column 77"},
      {ToolsAndBands("{\"key\": \"\\u12G4\"}", ""),
       "a \\u escape needs four hexadecimal digits at line 1, column 76"},
      {"{\"format\": \"Morvane", "a text is not closed at line 1, column 20"},
      {ToolsAndBands(tool, "") + " x", "there is more text after the layout"},
      {ToolsAndBands(tool, "") + "{}", "there is more text after the layout"},
      {"{\"x\": " + std::string(100, '['), "the text is nested too deeply at line 1, column 40"},
      {ToolsAndBands("{\"id\": 3}", ""), "a tool has no key"},
      {ToolsAndBands(tool, "{\"kind\": \"toolbar\"}"), "a band has no name"},
      {ToolsAndBands(tool + " " + tool, ""), "\",\" was expected at line 1, column 75"},
      {ToolsAndBands(tool, "") + std::string(kMaxLayoutFileBytes, ' '),
       "it is larger than 1048576 bytes"},
  };
  // Every message has the form "Unable to load the layout <name>: <cause>.", using the name passed
  // in and not a path.
  for (const Case& test : cases) {
    Expected<CommandBarLayout> read = ReadLayoutText(test.text, "x.lyt");
    ASSERT_FALSE(read.ok()) << test.cause;
    EXPECT_EQ(read.message(), "Unable to load the layout x.lyt: " + test.cause + ".");
  }
}

// A band that names a tool the layout lacks is refused by name.
TEST(LayoutFileTest, RefusesLayoutsThatCannotBeRestored) {
  Expected<CommandBarLayout> read =
      ReadLayoutText(ToolsAndBands("{\"key\": \"A\"}", "{\"name\": \"B\", \"tools\": [\"Gone\"]}"),
                     "x.lyt");
  EXPECT_EQ(read.message(),
            "Unable to load the layout x.lyt: The band \"B\" shows the unknown tool \"Gone\".");

  std::string manyTools;
  // The loop runs from 0 through kMaxLayoutTools inclusive, one tool more than the limit, and
  // pop_back drops the trailing comma.
  for (size_t index = 0; index <= kMaxLayoutTools; ++index) manyTools.append("{\"key\": \"k\"},");
  manyTools.pop_back();
  EXPECT_EQ(ReadLayoutText(ToolsAndBands(manyTools, ""), "x.lyt").message(),
            "Unable to load the layout x.lyt: it lists more than 10000 tools.");
}

// Saving and loading Default.lyt must round-trip. The folder listing must then show only that
// file, so no other file is left behind.
TEST(LayoutFileTest, SavesAndLoadsFilesAndNamesTheFileThatFailed) {
  testing::TempFolder folder;
  std::string path = folder.Path("Default.lyt");
  ASSERT_TRUE(SaveLayoutFile(BuiltInLayout(), path).ok());
  Expected<CommandBarLayout> loaded = LoadLayoutFile(path);
  ASSERT_TRUE(loaded.ok()) << loaded.message();
  EXPECT_EQ(*loaded, BuiltInLayout());
  EXPECT_EQ(folder.Listing(), "Default.lyt");

  std::string missing = folder.Path("none.lyt");
  // A missing file gets the read message with the system's reason, not the layout-load prefix.
  EXPECT_EQ(LoadLayoutFile(missing).message(),
            "Unable to read " + missing + ": No such file or directory.");
  EXPECT_FALSE(SaveLayoutFile(BuiltInLayout(), folder.Path("no/such.lyt")).ok());

  // One byte over kMaxLayoutFileBytes is enough; the file's content does not matter.
  folder.Write("big.lyt", std::string(kMaxLayoutFileBytes + 1, ' '));
  EXPECT_EQ(LoadLayoutFile(folder.Path("big.lyt")).message(),
            "Unable to load the layout " + folder.Path("big.lyt") +
                ": it is larger than 1048576 bytes.");
}

}  // namespace
}  // namespace morvane
