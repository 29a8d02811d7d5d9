// The customisation dialog's working copy: each change on the copy only,
// the names it refuses, the tools by category, and what OK and Cancel leave
// on the editor's bar.
#include "shell/customise_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/built_in_layout.h"
#include "shell/memory_settings_store.h"
#include "support/headless_editor.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

using ::testing::ElementsAre;

class CustomiseLayoutTest : public ::testing::Test {
 protected:
  CommandBar bar = MakeBuiltInCommandBar();
  // Captured before the working copy is built, since members are initialised in declaration order.
  // Tests compare the bar or the copy against it to show what changed.
  const CommandBarLayout before = bar.CaptureLayout();
  CustomiseLayout layout{bar};

  // Returns the band's keys by reference into the copy. The band must exist, as the FindBand
  // result is dereferenced directly.
  const std::vector<std::string>& Keys(std::string_view band) const {
    return layout.FindBand(band)->ToolKeys;
  }
};

TEST_F(CustomiseLayoutTest, MovesAddsAndRemovesToolsOnTheCopyOnly) {
  // Into another band at a position.
  ASSERT_TRUE(layout.MoveTool("Drawing Tools", 0, "Combination Methods", 1));
  EXPECT_THAT(Keys("Drawing Tools"), ElementsAre("RoundedRectangle", "Ellipse", "Polygon"));
  EXPECT_THAT(Keys("Combination Methods"), ElementsAre("AND", "Rectangle", "XOR", "NOT", "OR"));
  // Within its band, forward and back; a position past the end appends.
  ASSERT_TRUE(layout.MoveTool("Drawing Tools", 0, "drawing tools", 1));
  EXPECT_THAT(Keys("Drawing Tools"), ElementsAre("Ellipse", "RoundedRectangle", "Polygon"));
  // Polygon moves from index 2 to the front.
  ASSERT_TRUE(layout.MoveTool("Drawing Tools", 2, "Drawing Tools", 0));
  EXPECT_THAT(Keys("Drawing Tools"), ElementsAre("Polygon", "Ellipse", "RoundedRectangle"));
  // Polygon moves from the front to index 99 and lands last, after Ellipse and RoundedRectangle.
  ASSERT_TRUE(layout.MoveTool("Drawing Tools", 0, "Drawing Tools", 99));
  EXPECT_THAT(Keys("Drawing Tools"), ElementsAre("Ellipse", "RoundedRectangle", "Polygon"));
  // From the master list, and off a band while the master list keeps it.
  ASSERT_TRUE(layout.AddTool("Zoom", "Exit", 0));
  EXPECT_THAT(Keys("Zoom"), ElementsAre("Exit", "ShowZoom", "ZLevel", "ZoomGrid"));
  // After the add, index 2 is ZLevel. Removing it from the band keeps it in the master list, as
  // FindTool shows.
  ASSERT_TRUE(layout.RemoveTool("Zoom", 2));
  EXPECT_THAT(Keys("Zoom"), ElementsAre("Exit", "ShowZoom", "ZoomGrid"));
  EXPECT_NE(layout.FindTool("ZLevel"), nullptr);

  // Every move touched only the copy.
  EXPECT_EQ(bar.CaptureLayout(), before);
}

TEST_F(CustomiseLayoutTest, RefusesToolChangesWithAReason) {
  struct Case {
    Status status;
    const char* reason;
  };
  // Each call runs on the copy as the array is built. Positions in the reasons count from one, so
  // index 4 is position 5, and Drawing Tools has only four tools. Moving New into Toolbar fails
  // because a band may not show a tool twice.
  const Case cases[] = {
      {layout.MoveTool("Drawing Tools", 4, "Toolbar", 0),
       "The band \"Drawing Tools\" has no tool at position 5."},
      {layout.MoveTool("mnuFile", 0, "Toolbar", 0),
       "The band \"Toolbar\" already shows the tool \"New\"."},
      {layout.MoveTool("Nowhere", 0, "Toolbar", 0), "There is no band named \"Nowhere\"."},
      {layout.AddTool("Zoom", "ZLevel", 0), "The band \"Zoom\" already shows the tool \"ZLevel\"."},
      {layout.AddTool("Zoom", "Frobnicate", 0), "There is no tool with the key \"Frobnicate\"."},
      {layout.RemoveTool("Zoom", 3), "The band \"Zoom\" has no tool at position 4."},
  };
  for (const Case& each : cases) EXPECT_EQ(each.status.message(), each.reason);
  // A refused change leaves the copy as it was.
  EXPECT_EQ(layout.Layout(), before);
}

TEST_F(CustomiseLayoutTest, CreatesToolbarsAndMenusWithTheirTitles) {
  ASSERT_TRUE(layout.CreateBand("Favourites", BandKind::Toolbar));
  const Band* toolbar = layout.FindBand("Favourites");
  ASSERT_NE(toolbar, nullptr);
  EXPECT_EQ(toolbar->Caption, "Favourites");
  EXPECT_EQ(toolbar->Kind, BandKind::Toolbar);
  EXPECT_TRUE(toolbar->Visible);
  // A new toolbar starts visible and empty, captioned with its name.
  EXPECT_TRUE(toolbar->ToolKeys.empty());

  // A menu is reached through a new title at the end of the menu bar.
  const int32_t largestId = bar.LargestToolId();
  ASSERT_TRUE(layout.CreateBand("Extras", BandKind::PopupMenu));
  EXPECT_EQ(layout.FindBand("Extras")->Kind, BandKind::PopupMenu);
  // Creating a popup menu also adds a title tool, keyed by the menu's name, at the end of the menu
  // bar.
  EXPECT_THAT(Keys("MenuBar"), ElementsAre("mnuFile", "mnuTools", "mnuDraw", "mnuHelp", "Extras"));
  const Tool* title = layout.FindTool("Extras");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Style, ToolStyle::MenuTitle);
  EXPECT_EQ(title->OpensBand, "Extras");
  EXPECT_EQ(title->Caption, "Extras");
  // The tip text is the name followed by " menu".
  EXPECT_EQ(title->ToolTipText, "Extras menu");
  EXPECT_EQ(title->Id, largestId + 10);
  // A menu named as an existing tool gets a title key of its own.
  ASSERT_TRUE(layout.CreateBand("Open", BandKind::PopupMenu));
  EXPECT_EQ(layout.FindTool("Open1")->OpensBand, "Open");

  EXPECT_EQ(bar.CaptureLayout(), before);
}

TEST_F(CustomiseLayoutTest, RefusesEmptyAndTakenNamesAndSparesTheMenuBar) {
  struct Case {
    Status status;
    const char* reason;
  };
  const Case cases[] = {
      {layout.CreateBand("", BandKind::Toolbar), "A band needs a name."},
      {layout.CreateBand("  ", BandKind::PopupMenu), "A band needs a name."},
      {layout.CreateBand("zoom", BandKind::Toolbar), "There is already a band named \"zoom\"."},
      {layout.CreateBand("Second", BandKind::MenuBar), "The window has only one menu bar."},
      {layout.RenameBand("Zoom", ""), "A band needs a name."},
      {layout.RenameBand("Zoom", "TOOLBAR"), "There is already a band named \"TOOLBAR\"."},
      {layout.RenameBand("MenuBar", "Main"), "The menu bar cannot be renamed."},
      {layout.RenameBand("Nowhere", "Somewhere"), "There is no band named \"Nowhere\"."},
      {layout.DeleteBand("menubar"), "The menu bar cannot be deleted."},
      {layout.SetBandVisible("MenuBar", false), "The menu bar is always shown."},
  };
  // A name of only spaces counts as no name. Names compare regardless of case, so zoom clashes
  // with Zoom and menubar finds MenuBar. The menu bar can be neither added, renamed, deleted nor
  // hidden.
  for (const Case& each : cases) EXPECT_EQ(each.status.message(), each.reason);
  EXPECT_EQ(layout.Layout(), before);
}

TEST_F(CustomiseLayoutTest, RenamesDeletesHidesAndShowsBands) {
  // A renamed menu keeps its title opening it; its caption is the new name.
  ASSERT_TRUE(layout.RenameBand("mnuHelp", "Assistance"));
  // The band is renamed, but its title tool keeps the key mnuHelp and now opens Assistance.
  EXPECT_EQ(layout.FindBand("mnuHelp"), nullptr);
  EXPECT_EQ(layout.FindBand("Assistance")->Caption, "Assistance");
  EXPECT_EQ(layout.FindTool("mnuHelp")->OpensBand, "Assistance");
  // Only letter case changes: the band keeps its place.
  ASSERT_TRUE(layout.RenameBand("zoom", "ZOOM"));
  // A case-only rename does not clash with the band itself, and Zoom stays last among the bands.
  EXPECT_EQ(layout.Bands().back().Name, "ZOOM");

  // A deleted menu takes the titles that opened it along.
  ASSERT_TRUE(layout.DeleteBand("mnuToolbars"));
  EXPECT_EQ(layout.FindBand("mnuToolbars"), nullptr);
  EXPECT_EQ(layout.FindTool("mnuToolbars"), nullptr);
  // The title is gone both from the master list and from the mnuTools band that showed it.
  EXPECT_THAT(Keys("mnuTools"), ::testing::Not(::testing::Contains("mnuToolbars")));
  ASSERT_TRUE(layout.DeleteBand("Drawing Tools"));
  // Deleting a toolbar leaves its tools in the master list.
  EXPECT_NE(layout.FindTool("Rectangle"), nullptr);

  ASSERT_TRUE(layout.SetBandVisible("Toolbar", false));
  EXPECT_FALSE(layout.FindBand("Toolbar")->Visible);
  ASSERT_TRUE(layout.SetBandVisible("Edit Bar", true));
  EXPECT_TRUE(layout.FindBand("Edit Bar")->Visible);
  // Showing the menu bar is accepted, unlike hiding it.
  EXPECT_TRUE(layout.SetBandVisible("MenuBar", true));

  EXPECT_EQ(bar.CaptureLayout(), before);
}

TEST_F(CustomiseLayoutTest, GroupsTheMasterListByCategoryInFirstSeenOrder) {
  // Categories follow the order in which each first appears in the master list. Tools without a
  // category form the one named by an empty string.
  const std::vector<ToolCategory> categories = layout.Categories();
  std::vector<std::string> names;
  for (const ToolCategory& category : categories) names.push_back(category.Name);
  EXPECT_THAT(names, ElementsAre("Menus", "", "Toolbars", "File", "Tools", "Draw", "Help",
                                 "Drawing Tools", "Combination Methods", "Zoom", "Edit Mode"));
  EXPECT_THAT(categories[0].Keys, ElementsAre("mnuFile", "mnuTools", "mnuDraw", "mnuHelp"));
  EXPECT_THAT(categories[1].Keys, ElementsAre("History1", "History2", "History3", "CoOrdinates"));
  EXPECT_THAT(categories[2].Keys,
              ElementsAre("SaveLayout", "LoadLayout", "Customise", "ResetTBR", "NewMenu"));
  // Index 8 is Combination Methods. Its keys come in master-list order, which differs from the
  // band's own order AND, XOR, NOT, OR.
  EXPECT_THAT(categories[8].Keys, ElementsAre("OR", "NOT", "XOR", "AND"));
  // Every tool of the master list stands in exactly one category.
  size_t tools = 0;
  for (const ToolCategory& category : categories) tools += category.Keys.size();
  EXPECT_EQ(tools, bar.Tools().size());
}

TEST_F(CustomiseLayoutTest, ApplyPutsTheCopyOnTheBarAndCancelLeavesItAlone) {
  ASSERT_TRUE(layout.RenameBand("mnuDraw", "Drawing"));
  ASSERT_TRUE(layout.AddTool("Drawing", "Exit", 0));
  ASSERT_TRUE(layout.CreateBand("Extras", BandKind::PopupMenu));
  ASSERT_TRUE(layout.SetBandVisible("Zoom", false));
  // Without OK nothing reached the bar.
  EXPECT_FALSE(layout.OkPressed());
  EXPECT_EQ(bar.CaptureLayout(), before);

  layout.Ok();
  EXPECT_TRUE(layout.OkPressed());
  // Apply puts the whole copy on the bar, the renamed menu and new title included.
  ASSERT_TRUE(layout.Apply());
  EXPECT_EQ(bar.CaptureLayout(), layout.Layout());
  EXPECT_EQ(bar.FindTool("mnuDraw")->OpensBand, "Drawing");
  EXPECT_EQ(bar.FindBand("Drawing")->ToolKeys.front(), "Exit");
  EXPECT_FALSE(bar.FindBand("Zoom")->Visible);
}

// The command, through the editor: the dialog's answer decides.
class CustomiseCommandTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  testing::HeadlessEditor editor;
  // References into the headless editor, so the tests reach its window, view, dialogs, pump and
  // store by short names.
  MainWin& win = editor.win;
  testing::RecordingMainWinView& view = editor.view;
  testing::FakeUserDialogs& dialogs = editor.dialogs;
  testing::FakeEventPump& events = editor.events;
  MemorySettingsStore& store = editor.store;
};

TEST_F(CustomiseCommandTest, CancelLeavesTheBarExactlyAsItWas) {
  const CommandBarLayout before = win.Bar().CaptureLayout();
  // The fake view runs this in place of the dialog. Returning without Ok is a Cancel.
  view.answerCustomise = [](CustomiseLayout& layout) {
    ASSERT_TRUE(layout.DeleteBand("Toolbar"));
    ASSERT_TRUE(layout.CreateBand("Extras", BandKind::PopupMenu));
  };
  win.RunCommand("Customise");
  EXPECT_EQ(view.customiseDialogs, 1);
  // Edits made in the dialog never reached the bar.
  EXPECT_EQ(win.Bar().CaptureLayout(), before);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CustomiseCommandTest, OkKeepsTheProgramsOwnToolStates) {
  // The program sets these states before the dialog: a checked drawing tool and a checked
  // combination method.
  win.RunCommand("Ellipse");
  win.RunCommand("XOR");
  // An empty data file that opens joins the recent files.
  folder.Write("box.dat", std::string("ZEPRA\x06\x01\x00\x00", 9));
  win.DropFile(folder.Path("box.dat"));
  const std::string recentCaption = win.Bar().Caption("History1");
  ASSERT_FALSE(recentCaption.empty());
  // Undo is enabled by hand so the test can see the enabled state survive.
  win.Bar().SetEnabled("Undo", true);

  view.answerCustomise = [](CustomiseLayout& layout) {
    ASSERT_TRUE(layout.MoveTool("Drawing Tools", 2, "Toolbar", 0));
    ASSERT_TRUE(layout.RemoveTool("mnuFile", 7));  // History1
    ASSERT_TRUE(layout.SetBandVisible("Combination Methods", false));
    layout.Ok();
  };
  win.RunCommand("Customise");

  // Ellipse, index 2 of Drawing Tools, now leads Toolbar.
  EXPECT_EQ(win.Bar().FindBand("Toolbar")->ToolKeys.front(), "Ellipse");
  EXPECT_FALSE(win.Bar().BandHasTool("mnuFile", "History1"));
  EXPECT_FALSE(win.Bar().FindBand("Combination Methods")->Visible);
  EXPECT_TRUE(win.Bar().Checked("Ellipse"));
  EXPECT_FALSE(win.Bar().Checked("Rectangle"));
  EXPECT_TRUE(win.Bar().Checked("XOR"));
  // Exactly one of the two edit modes stays checked.
  EXPECT_TRUE(win.Bar().Checked("TwoClick") != win.Bar().Checked("ClickDrag"));
  EXPECT_EQ(win.Bar().Caption("History1"), recentCaption);
  EXPECT_TRUE(win.Bar().Visible("History1"));
  EXPECT_TRUE(win.Bar().Enabled("Undo"));
  // Redo stays disabled: applying the layout changed no tool's enabled state.
  EXPECT_FALSE(win.Bar().Enabled("Redo"));
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace morvane
