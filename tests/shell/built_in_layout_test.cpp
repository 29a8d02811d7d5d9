/*
 * Tests the editor's built-in command bar, both as the raw layout from BuiltInLayout and as the
 * bar MakeBuiltInCommandBar builds from it. It checks the following: the layout passes
 * CheckLayout; every tool has an id of its own and stands on some band; the bands come in a fixed
 * order with set captions, kinds and visibility; each menu title opens a popup band; some tools
 * have exact full records; and the starting checked and disabled sets are fixed.
 * ApplyHelpContextTable is also tested, rewriting changed help ids on the bar's tools.
 */
#include "shell/built_in_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace morvane {
namespace {

using ::testing::ElementsAre;

// Builds a whole Tool in one call, so a single EXPECT_EQ can compare a built-in tool field by
// field. Style defaults to Button, and fields not set here keep a default Tool's values, so the
// equality also requires the built-in tool to hold those.
Tool Record(std::string key, int32_t id, std::string caption, std::string toolTip,
            std::string description, std::string category, bool enabled, bool visible,
            int32_t helpContextId, std::string shortcut, ToolStyle style = ToolStyle::Button) {
  Tool tool;
  tool.Key = std::move(key);
  tool.Id = id;
  tool.Caption = std::move(caption);
  tool.ToolTipText = std::move(toolTip);
  tool.Description = std::move(description);
  tool.Category = std::move(category);
  tool.Enabled = enabled;
  tool.Visible = visible;
  tool.HelpContextId = helpContextId;
  tool.ShortcutText = std::move(shortcut);
  tool.Style = style;
  return tool;
}

// Adding or removing a built-in tool means changing the count of 68 below.
TEST(BuiltInLayoutTest, IsSoundAndEveryToolStandsOnABandWithItsOwnId) {
  CommandBarLayout layout = BuiltInLayout();
  EXPECT_TRUE(CheckLayout(layout).ok()) << CheckLayout(layout).message();
  EXPECT_EQ(layout.Tools.size(), 68u);

  // A repeated id makes insert return false in .second, which names the offending key. Gathering
  // every band's keys into shown first makes a tool that no band lists fail.
  std::set<int32_t> ids;
  std::set<std::string> shown;
  for (const Band& band : layout.Bands) shown.insert(band.ToolKeys.begin(), band.ToolKeys.end());
  for (const Tool& tool : layout.Tools) {
    EXPECT_TRUE(ids.insert(tool.Id).second) << tool.Key;
    EXPECT_TRUE(shown.contains(tool.Key)) << tool.Key;
  }
}

// Each key a command runs by must resolve through FindTool. Lookups compare keys exactly, so a
// change in letter case here or in the layout fails.
TEST(BuiltInLayoutTest, EveryCommandTheDispatcherRunsHasATool) {
  CommandBar commandBar = MakeBuiltInCommandBar();
  const char* commandKeys[] = {
      "New", "Open", "Save", "Modify", "ExportBitmap", "Undo", "Redo", "EdgeTracer", "Grid",
      "TwoClick", "ClickDrag", "CenterCircles", "NormalCircle", "FilledShapes", "OutlinedShapes",
      "PreviewClipped", "HelpContents", "WhatsThisHelp", "Exit", "SetBackBit", "PasteBackBit",
      "ClearBackBit", "SetColour", "About", "Reset", "PolyAlternate", "PolyWinding", "History1",
      "History2", "History3", "Rectangle", "Polygon", "RoundedRectangle", "Ellipse", "AND", "OR",
      "XOR", "NOT", "EditMode", "CoOrdinates", "First", "Previous", "Next", "Last", "ResetB",
      "DeleteB", "ModeSwap", "Customise", "SaveLayout", "LoadLayout", "ResetTBR", "NewMenu",
      "ShowZoom", "ZoomGrid", "CopyShape", "PasteShape", "TipOfDay", "CopyBitmap",
      "TryWindow", "ExportOutline", "ExportCode"};
  for (const char* key : commandKeys) EXPECT_NE(commandBar.FindTool(key), nullptr) << key;
}

// The table is compared by index, so it fixes the band order as well as each band's fields. Edit
// Bar is the only band expected to start hidden.
TEST(BuiltInLayoutTest, BandsInOrderWithCaptionsKindsAndVisibility) {
  struct Expected {
    const char* name;
    const char* caption;
    BandKind kind;
    bool visible;
  };
  const Expected expected[] = {
      {"Toolbar", "Toolbar", BandKind::Toolbar, true},
      {"MenuBar", "Menu Bar", BandKind::MenuBar, true},
      {"mnuFile", "File Menu", BandKind::PopupMenu, true},
      {"mnuTools", "Tools Menu", BandKind::PopupMenu, true},
      {"mnuDraw", "Draw Menu", BandKind::PopupMenu, true},
      {"mnuHelp", "Help Menu", BandKind::PopupMenu, true},
      {"Drawing Tools", "Drawing Tools", BandKind::Toolbar, true},
      {"Combination Methods", "Combination Methods", BandKind::Toolbar, true},
      {"Edit Bar", "Edit Bar", BandKind::Toolbar, false},
      {"CoOrdinates", "Co-Ordinates", BandKind::Toolbar, true},
      {"mnuToolbars", "Toolbars", BandKind::PopupMenu, true},
      {"Zoom", "Zoom Controls", BandKind::Toolbar, true},
  };
  CommandBarLayout layout = BuiltInLayout();
  // ASSERT rather than EXPECT, so that a short band list stops the test before the loop indexes
  // past the end of expected.
  ASSERT_EQ(layout.Bands.size(), std::size(expected));
  for (size_t index = 0; index < layout.Bands.size(); ++index) {
    const Band& band = layout.Bands[index];
    EXPECT_EQ(band.Name, expected[index].name);
    EXPECT_EQ(band.Caption, expected[index].caption) << band.Name;
    EXPECT_EQ(band.Kind, expected[index].kind) << band.Name;
    EXPECT_EQ(band.Visible, expected[index].visible) << band.Name;
  }
  // By the table above, index 3 is mnuTools and index 8 is Edit Bar. Edit Bar's list puts the
  // CurrentRecordBox field between Previous and Next.
  EXPECT_THAT(layout.Bands[3].ToolKeys,
              ElementsAre("Undo", "Redo", "EdgeTracer", "Grid", "EditMode", "mnuToolbars",
                          "SetBackBit", "PasteBackBit", "ClearBackBit", "CopyBitmap",
                          "TryWindow"));
  EXPECT_THAT(layout.Bands[8].ToolKeys,
              ElementsAre("First", "Previous", "CurrentRecordBox", "Next", "Last", "ResetB",
                          "DeleteB", "CopyShape", "PasteShape", "ModeSwap"));
}

// The captions carry an & before the letter the menu is opened with.
TEST(BuiltInLayoutTest, MenuTitlesOpenTheMenuOfTheirName) {
  CommandBar commandBar = MakeBuiltInCommandBar();
  const Band* menuBar = commandBar.FindBand("MenuBar");
  ASSERT_NE(menuBar, nullptr);
  EXPECT_THAT(menuBar->ToolKeys, ElementsAre("mnuFile", "mnuTools", "mnuDraw", "mnuHelp"));
  std::vector<std::string> captions;
  for (const std::string& key : menuBar->ToolKeys) captions.push_back(commandBar.Caption(key));
  EXPECT_THAT(captions, ElementsAre("&File", "&Tools", "&Draw", "&Help"));

  // mnuToolbars is in the loop though it is not on MenuBar: it sits on mnuTools, as the last check
  // shows, and must still open a popup band through its OpensBand name.
  for (const char* key : {"mnuFile", "mnuTools", "mnuDraw", "mnuHelp", "mnuToolbars"}) {
    const Tool* title = commandBar.FindTool(key);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Style, ToolStyle::MenuTitle) << key;
    const Band* menu = commandBar.FindBand(title->OpensBand);
    ASSERT_NE(menu, nullptr) << key;
    EXPECT_EQ(menu->Kind, BandKind::PopupMenu) << key;
  }
  EXPECT_TRUE(commandBar.BandHasTool("mnuTools", "mnuToolbars"));
}

// History2 is expected hidden, with empty caption, description and category.
TEST(BuiltInLayoutTest, FullRecordsOfSomeTools) {
  CommandBar commandBar = MakeBuiltInCommandBar();
  Tool open = Record("Open", 20001, "&Open", "Open Existing Form File",
                     "Opens an existing Form file", "File", true, true, 910, "Ctrl+O");
  EXPECT_EQ(*commandBar.FindTool("Open"), open);

  Tool history = Record("History2", 20088, "", "Load This File", "", "", true, false, 0, "");
  EXPECT_EQ(*commandBar.FindTool("History2"), history);

  Tool zoomLevel = Record("ZLevel", 20118, "Zoom Level", "Set Zoom Level",
                          "Sets Zoom Window Zoom Level", "Zoom", true, true, 1360, "",
                          ToolStyle::DropDownList);
  EXPECT_EQ(*commandBar.FindTool("ZLevel"), zoomLevel);

  Tool recordBox = Record("CurrentRecordBox", 20103, "Current Drawing Object",
                          "Jump to Drawing Object by Number",
                          "Jumps to Drawing Object by number and displays current Drawing Object",
                          "Edit Mode", false, true, 1140, "", ToolStyle::EditBox);
  EXPECT_EQ(*commandBar.FindTool("CurrentRecordBox"), recordBox);

  Tool coordinates = Record("CoOrdinates", 20107, "", "Shows Current X,Y Co-Ordinates",
                            "Shows the cursor Co-Ordinates", "", true, true, 400, "",
                            ToolStyle::Label);
  EXPECT_EQ(*commandBar.FindTool("CoOrdinates"), coordinates);

  EXPECT_EQ(commandBar.FindTool("HelpContents")->ShortcutText, "F1");
  EXPECT_EQ(commandBar.FindTool("ShowZoom")->ShortcutText, "");
  // Descriptions are compared verbatim, character for character.
  EXPECT_EQ(commandBar.Description("NormalCircle"), "Sets drawin circles from edges");
}

// ElementsAre fixes order, so both lists follow the order in which Tools() returns the tools.
TEST(BuiltInLayoutTest, StartingStatesOfTheCheckedAndDisabledTools) {
  CommandBar commandBar = MakeBuiltInCommandBar();
  std::vector<std::string> checked;
  std::vector<std::string> disabled;
  for (const Tool& tool : commandBar.Tools()) {
    if (tool.Checked) checked.push_back(tool.Key);
    if (!tool.Enabled) disabled.push_back(tool.Key);
  }
  // Both halves of each drawing pair start checked; start-up picks one.
  EXPECT_THAT(checked, ElementsAre("TwoClick", "ClickDrag", "PolyAlternate", "PolyWinding",
                                   "CenterCircles", "NormalCircle", "FilledShapes",
                                   "OutlinedShapes", "Rectangle", "OR", "ShowZoom"));
  EXPECT_THAT(disabled, ElementsAre("Undo", "Redo", "DeleteB", "First", "Previous", "Next", "Last",
                                    "CurrentRecordBox", "ResetB", "ModeSwap", "PasteShape"));
}

// Grid and About are given new help ids, and a tool with id 9 is added before the table is
// applied. Afterwards Grid reads 820 and About 0, while the added Extras keeps its 9.
TEST(BuiltInLayoutTest, HelpContextTableIsPutBackOnEveryToolTheBarHas) {
  CommandBar commandBar = MakeBuiltInCommandBar();
  commandBar.SetHelpContextId("Grid", 5);
  commandBar.SetHelpContextId("About", 7);
  ASSERT_TRUE(commandBar.AddTool(Record("Extras", 20134, "", "", "", "", true, true, 9, "")).ok());
  ApplyHelpContextTable(commandBar);
  EXPECT_EQ(commandBar.HelpContextId("Grid"), 820);
  EXPECT_EQ(commandBar.HelpContextId("About"), 0);
  EXPECT_EQ(commandBar.HelpContextId("Extras"), 9);
}

}  // namespace
}  // namespace morvane
