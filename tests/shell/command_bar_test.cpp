/*
 * Tests CommandBar's state model, mostly starting from MakeBuiltInCommandBar. Each tool key has
 * one state, whichever bands show it. Unknown keys read as empty values and refuse writes, and
 * writes that change nothing neither notify the observer nor raise Revision. Band names ignore
 * letter case, and AddTool refuses a known or empty key. Whole layouts and single bands can be
 * restored: band arrangements come back while tool states stay, and an unsound layout is refused
 * with an exact message and no change. The helpers build minimal tools, bands and trimmed layouts
 * for these cases.
 */
#include "shell/command_bar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/built_in_layout.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;

// Only key and id are set; every other field keeps a default Tool's value.
Tool MakeTool(std::string key, int32_t id) {
  Tool tool;
  tool.Key = std::move(key);
  tool.Id = id;
  return tool;
}

// The caption is the key and the tool tip is the key plus " menu". OpensBand names the popup band
// this title is expected to open.
Tool MakeMenuTitle(std::string key, int32_t id, std::string band) {
  Tool tool = MakeTool(key, id);
  tool.Caption = key;
  tool.ToolTipText = key + " menu";
  tool.Style = ToolStyle::MenuTitle;
  tool.OpensBand = std::move(band);
  return tool;
}

// name is copied into Name before it is moved into Caption; reversing these two lines would leave
// Name holding a moved-from string.
Band MakeBand(std::string name, BandKind kind, std::vector<std::string> keys = {}) {
  Band band;
  band.Name = name;
  band.Caption = std::move(name);
  band.Kind = kind;
  band.ToolKeys = std::move(keys);
  return band;
}

// Takes the layout by value, so the caller's copy keeps the band. The match is by exact name,
// unlike the bar's own band lookups.
CommandBarLayout WithoutBand(CommandBarLayout layout, const std::string& name) {
  std::erase_if(layout.Bands, [&](const Band& band) { return band.Name == name; });
  return layout;
}

// New sits on both Toolbar and mnuFile, yet it has one enabled flag.
TEST(CommandBarTest, OneKeyHasOneStateOnEveryBandThatShowsIt) {
  CommandBar commandBar = MakeBuiltInCommandBar();
  ASSERT_TRUE(commandBar.BandHasTool("Toolbar", "New"));
  ASSERT_TRUE(commandBar.BandHasTool("mnuFile", "New"));
  EXPECT_TRUE(commandBar.SetEnabled("New", false));
  EXPECT_TRUE(commandBar.SetChecked("EditMode", true));
  // A band restored later still shows the state its key has now.
  ASSERT_TRUE(commandBar.RestoreBand(BuiltInLayout(), "mnuTools").ok());
  EXPECT_FALSE(commandBar.Enabled("New"));
  EXPECT_TRUE(commandBar.Checked("EditMode"));
}

TEST(CommandBarTest, UnknownKeysReadAsNothingAndAreNotWritten) {
  CommandBar commandBar = MakeBuiltInCommandBar();
  // Captured so the final check can show that none of the refused writes raised Revision.
  uint64_t revision = commandBar.Revision();
  EXPECT_EQ(commandBar.FindTool("new"), nullptr);  // keys compare exactly
  EXPECT_FALSE(commandBar.Enabled("Nope"));
  EXPECT_EQ(commandBar.Caption("Nope"), "");
  EXPECT_EQ(commandBar.HelpContextId("Nope"), 0);
  EXPECT_FALSE(commandBar.SetEnabled("Nope", true));
  EXPECT_FALSE(commandBar.SetCaption("Nope", "x"));
  EXPECT_FALSE(commandBar.SetBandVisible("Nope", true));
  EXPECT_EQ(commandBar.Revision(), revision);
}

// The observer records change.Key; the band visibility change arrives with an empty Key, hence the
// trailing "". Only three writes change something: Save is already enabled and the second Edit Bar
// write repeats the first. Revision therefore rises by exactly 3, one per real change.
TEST(CommandBarTest, ViewsHearOfEveryChangeButNotOfWritesThatChangeNothing) {
  CommandBar commandBar = MakeBuiltInCommandBar();
  std::vector<std::string> heard;
  commandBar.SetObserver([&](const CommandBarChange& change) { heard.push_back(change.Key); });
  uint64_t revision = commandBar.Revision();

  commandBar.SetEnabled("Save", true);  // already enabled
  commandBar.SetEnabled("Undo", true);
  commandBar.SetCaption("History1", "&1 /tmp/a.frm");
  commandBar.SetBandVisible("Edit Bar", true);
  commandBar.SetBandVisible("Edit Bar", true);
  EXPECT_THAT(heard, ElementsAre("Undo", "History1", ""));
  EXPECT_EQ(commandBar.Revision(), revision + 3);
}

// Index 2 is valid among three items. Shrinking the list to one item leaves 2 outside it, so the
// selection drops to -1. Asking for index 5 of one item leaves it at -1.
TEST(CommandBarTest, InputFieldsKeepASelectionInsideTheirItems) {
  CommandBar commandBar = MakeBuiltInCommandBar();
  commandBar.SetItems("ZLevel", {"1:2", "1:3", "1:4"});
  commandBar.SetSelectedIndex("ZLevel", 2);
  EXPECT_EQ(commandBar.FindTool("ZLevel")->SelectedIndex, 2);
  commandBar.SetItems("ZLevel", {"1:2"});
  EXPECT_EQ(commandBar.FindTool("ZLevel")->SelectedIndex, -1);
  commandBar.SetSelectedIndex("ZLevel", 5);
  EXPECT_EQ(commandBar.FindTool("ZLevel")->SelectedIndex, -1);
  commandBar.SetText("CurrentRecordBox", "3");
  EXPECT_EQ(commandBar.FindTool("CurrentRecordBox")->Text, "3");
}

// The lookup ignores case but returns the band's stored name. The refusal messages echo the name
// as given ("ZOOM", "toolbar"). Renaming "edit bar" to "Edit Bar" succeeds because a band does not
// clash with itself.
TEST(CommandBarTest, BandNamesIgnoreLetterCase) {
  CommandBar commandBar = MakeBuiltInCommandBar();
  ASSERT_NE(commandBar.FindBand("drawing tools"), nullptr);
  EXPECT_EQ(commandBar.FindBand("drawing tools")->Name, "Drawing Tools");
  EXPECT_EQ(commandBar.AddBand(MakeBand("ZOOM", BandKind::Toolbar)).message(),
            "There is already a band named \"ZOOM\".");
  EXPECT_EQ(commandBar.AddBand(MakeBand("Extras", BandKind::PopupMenu, {"Gone"})).message(),
            "There is no tool with the key \"Gone\".");
  EXPECT_EQ(commandBar.RenameBand("Edit Bar", "toolbar").message(),
            "There is already a band named \"toolbar\".");
  EXPECT_EQ(commandBar.RenameBand("Navigation Bar", "Edit Bar").message(),
            "There is no band named \"Navigation Bar\".");
  EXPECT_TRUE(commandBar.RenameBand("edit bar", "Edit Bar").ok());
}

TEST(CommandBarTest, AddingAToolRefusesAKnownOrEmptyKey) {
  CommandBar commandBar = MakeBuiltInCommandBar();
  EXPECT_EQ(commandBar.AddTool(MakeTool("Save", 1)).message(),
            "There is already a tool with the key \"Save\".");
  EXPECT_EQ(commandBar.AddTool(Tool{}).message(), "A tool needs a key.");
  ASSERT_TRUE(
      commandBar.AddTool(MakeMenuTitle("Extras", commandBar.LargestToolId() + 10, "ExtrasMenu"))
          .ok());
  // LargestToolId()+10 must give 20140, so this pins the built-in bar's largest id at 20130. The
  // new tool is appended at the end of Tools().
  EXPECT_EQ(commandBar.FindTool("Extras")->Id, 20140);
  EXPECT_EQ(commandBar.Tools().back().Key, "Extras");
}

// Band changes and tool-state changes are mixed here. Restoring original brings back the bands
// only: Undo stays enabled and TwoClick stays unchecked.
TEST(CommandBarTest, RestoringALayoutPutsBackBandsButKeepsToolStates) {
  CommandBar commandBar = MakeBuiltInCommandBar();
  CommandBarLayout original = commandBar.CaptureLayout();

  ASSERT_TRUE(commandBar.SetBandTools("Toolbar", {"Save", "New"}).ok());
  ASSERT_TRUE(commandBar.SetBandVisible("Zoom", false));
  ASSERT_TRUE(commandBar.RenameBand("Edit Bar", "Navigation Bar").ok());
  ASSERT_TRUE(commandBar.AddBand(MakeBand("Mine", BandKind::Toolbar, {"Grid"})).ok());
  commandBar.SetEnabled("Undo", true);
  commandBar.SetChecked("TwoClick", false);
  CommandBarLayout changed = commandBar.CaptureLayout();

  ASSERT_TRUE(commandBar.RestoreLayout(original).ok());
  EXPECT_EQ(commandBar.Bands(), original.Bands);
  EXPECT_TRUE(commandBar.Enabled("Undo"));
  EXPECT_FALSE(commandBar.Checked("TwoClick"));

  // Capturing and then restoring gives back the same layout exactly, tool records included.
  ASSERT_TRUE(commandBar.RestoreLayout(changed).ok());
  EXPECT_EQ(commandBar.CaptureLayout(), changed);
}

// The restored layout replaces the tool list itself. Tools whose keys end in "Shape" vanish from
// the bar, and the added Extras title appears. Bands[1] is MenuBar, so Extras becomes a menu-bar
// title opening ExtrasMenu.
TEST(CommandBarTest, ALayoutDecidesWhichToolsTheMasterListHas) {
  CommandBar commandBar = MakeBuiltInCommandBar();
  CommandBarLayout layout = commandBar.CaptureLayout();
  // An older arrangement without the shape clipboard, plus a menu of the user's.
  std::erase_if(layout.Tools, [](const Tool& tool) { return tool.Key.ends_with("Shape"); });
  for (Band& band : layout.Bands) {
    std::erase_if(band.ToolKeys, [](const std::string& key) { return key.ends_with("Shape"); });
  }
  layout.Tools.push_back(MakeMenuTitle("Extras", 20137, "ExtrasMenu"));
  layout.Bands.push_back(MakeBand("ExtrasMenu", BandKind::PopupMenu, {"Grid"}));
  layout.Bands[1].ToolKeys.push_back("Extras");

  ASSERT_TRUE(commandBar.RestoreLayout(layout).ok());
  EXPECT_EQ(commandBar.FindTool("PasteShape"), nullptr);
  EXPECT_EQ(commandBar.FindTool("Extras")->OpensBand, "ExtrasMenu");
  EXPECT_EQ(commandBar.Tools().size(), layout.Tools.size());
}

// Zoom's band and every Zoom-category tool are dropped. RestoreBand, given the name in lower case,
// then appends the band after the others, since Zoom is also last in original. It brings its tools
// back with the records the layout holds.
TEST(CommandBarTest, RestoringOneBandBringsBackItsToolsWhereTheyWere) {
  CommandBar commandBar = MakeBuiltInCommandBar();
  CommandBarLayout original = commandBar.CaptureLayout();
  CommandBarLayout withoutZoom = WithoutBand(original, "Zoom");
  std::erase_if(withoutZoom.Tools, [](const Tool& tool) { return tool.Category == "Zoom"; });
  ASSERT_TRUE(commandBar.RestoreLayout(withoutZoom).ok());
  ASSERT_EQ(commandBar.FindTool("ShowZoom"), nullptr);

  ASSERT_TRUE(commandBar.RestoreBand(original, "zoom").ok());
  EXPECT_EQ(commandBar.Bands().back(), original.Bands.back());
  // The returning tools bring the records the layout holds.
  for (const Tool& tool : original.Tools) {
    if (tool.Category != "Zoom") continue;
    EXPECT_EQ(*commandBar.FindTool(tool.Key), tool) << tool.Key;
  }

  // A band the bar has is put back in its own place.
  ASSERT_TRUE(commandBar.SetBandTools("mnuFile", {"Exit"}).ok());
  ASSERT_TRUE(commandBar.RestoreBand(original, "mnuFile").ok());
  EXPECT_EQ(commandBar.Bands()[2], original.Bands[2]);

  EXPECT_EQ(commandBar.RestoreBand(original, "Nowhere").message(),
            "There is no band named \"Nowhere\".");
}

// Captureless lambdas convert to the plain function pointer in spoil. Tools[3] is mnuHelp, and
// Bands[4] is mnuDraw in the built-in layout.
TEST(CommandBarTest, UnsoundLayoutsAreRefusedAndChangeNothing) {
  struct Case {
    const char* name;
    void (*spoil)(CommandBarLayout&);
    const char* message;
  };
  const Case cases[] = {
      {"twice the key", [](CommandBarLayout& l) { l.Tools.push_back(l.Tools[3]); },
       "The tool key \"mnuHelp\" appears twice."},
      {"empty key", [](CommandBarLayout& l) { l.Tools[0].Key.clear(); },
       "A tool has an empty key."},
      {"band names differ in case only",
       [](CommandBarLayout& l) { l.Bands.push_back(MakeBand("MENUBAR", BandKind::Toolbar)); },
       "The band name \"MENUBAR\" appears twice."},
      {"empty band name", [](CommandBarLayout& l) { l.Bands[4].Name.clear(); },
       "A band has an empty name."},
      {"unknown key on a band", [](CommandBarLayout& l) { l.Bands[0].ToolKeys.push_back("Gone"); },
       "The band \"Toolbar\" shows the unknown tool \"Gone\"."},
  };
  // A fresh bar and layout per case keep one case's spoiling from reaching the next. Both restore
  // calls must give the same message, leave Revision unchanged and leave the bar's layout equal to
  // the built-in one.
  for (const Case& test : cases) {
    CommandBar commandBar = MakeBuiltInCommandBar();
    CommandBarLayout layout = BuiltInLayout();
    test.spoil(layout);
    uint64_t revision = commandBar.Revision();
    EXPECT_EQ(commandBar.RestoreLayout(layout).message(), test.message) << test.name;
    EXPECT_EQ(commandBar.RestoreBand(layout, "Toolbar").message(), test.message) << test.name;
    EXPECT_EQ(commandBar.Revision(), revision) << test.name;
    EXPECT_EQ(commandBar.CaptureLayout(), BuiltInLayout()) << test.name;
  }
}

}  // namespace
}  // namespace morvane
