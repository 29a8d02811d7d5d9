// The Toolbars menu's layout commands as the window drives them: files the
// user names, what a loaded layout is brought up to, and the whole reset.
#include <gtest/gtest.h>

#include "shell/layout_file.h"
#include "shell/memory_settings_store.h"
#include "support/headless_editor.h"
#include "support/older_layout.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

// The editor starts with no arguments and unsized, and its layout folder lies inside the temporary
// folder, so saved layouts land where the tests can read them back.
class LayoutCommandsTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  testing::HeadlessEditor editor{
      testing::EditorOptions().Arguments({}).Unsized().LayoutFolder(folder.Path("layouts"))};
  MainWin& win = editor.win;
  testing::RecordingMainWinView& view = editor.view;
  testing::FakeUserDialogs& dialogs = editor.dialogs;
  testing::FakeEventPump& events = editor.events;
  MemorySettingsStore& store = editor.store;
  // Queues the path that the next save or open dialog returns. A test that calls no Choose leaves
  // the queues empty, which the dialogs treat as a cancel.
  void Choose(const std::string& name, bool save) {
    auto& results = save ? dialogs.saveDialogResults : dialogs.openDialogResults;
    results.push_back(FileDialogResult{folder.Path(name), 1});
  }
};

// A band is hidden, the layout is saved, and ResetTBR brings back the built-in layout. The load
// then has to hide the band again, which shows the file's state won over the reset.
TEST_F(LayoutCommandsTest, ASavedLayoutLoadsBackAndAResetPutsEverythingBack) {
  win.Bar().SetBandVisible("Drawing Tools", false);
  Choose("mine.lyt", true);
  win.RunCommand("SaveLayout");
  ASSERT_EQ(dialogs.saveDialogs.size(), 1u);
  // The dialog's title, filter, extension, flags and start folder are compared verbatim, so any
  // change to how the dialog is opened fails here.
  EXPECT_EQ(dialogs.saveDialogs[0].title, "Save Toolbar Layout");
  EXPECT_EQ(dialogs.saveDialogs[0].filter, "Layout Files (*.lyt)|*.lyt|All Files(*.*)|*.*");
  EXPECT_EQ(dialogs.saveDialogs[0].defaultExtension, ".lyt");
  EXPECT_EQ(dialogs.saveDialogs[0].flags, 2099206);
  EXPECT_EQ(dialogs.saveDialogs[0].initialFolder, folder.Path("layouts"));

  win.RunCommand("ResetTBR");
  EXPECT_TRUE(win.Bar().FindBand("Drawing Tools")->Visible);
  Choose("mine.lyt", false);
  win.RunCommand("LoadLayout");
  EXPECT_EQ(dialogs.openDialogs[0].title, "Open Toolbar Layout");
  EXPECT_EQ(dialogs.openDialogs[0].flags, 2101252);
  EXPECT_FALSE(win.Bar().FindBand("Drawing Tools")->Visible);
  // The program's own states survive: the chosen type stays checked.
  EXPECT_TRUE(win.Bar().Checked("Rectangle"));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(LayoutCommandsTest, ADamagedLayoutIsReportedWithItsPlaceAndTheCurrentOneStays) {
  folder.Write("bad.lyt", "{\r\n  \"tools\": [ 12,\r\n");
  const CommandBarLayout before = win.Bar().CaptureLayout();
  Choose("bad.lyt", false);
  win.RunCommand("LoadLayout");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("line 2"), std::string::npos) << dialogs.messages[0].text;
  EXPECT_NE(dialogs.messages[0].text.find("column"), std::string::npos);
  EXPECT_EQ(win.Bar().CaptureLayout(), before);
}

// The older layout lacks the Zoom band and calls "Edit Bar" "Navigation Bar". After loading, Zoom
// is back with its three tools and the band is named Edit Bar again. The view records exactly one
// upgrade wizard, given these keys in this order.
TEST_F(LayoutCommandsTest, AnOlderLayoutIsBroughtUpToDateWhenLoaded) {
  CommandBarLayout older = testing::OlderLayout();
  std::erase_if(older.Bands, [](const Band& band) { return band.Name == "Zoom"; });
  for (Band& band : older.Bands) {
    if (band.Name == "Edit Bar") band.Name = "Navigation Bar";
  }
  ASSERT_TRUE(SaveLayoutFile(older, folder.Path("older.lyt")));
  Choose("older.lyt", false);
  win.RunCommand("LoadLayout");
  const Band* zoom = win.Bar().FindBand("Zoom");
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(zoom->ToolKeys, (std::vector<std::string>{"ShowZoom", "ZLevel", "ZoomGrid"}));
  EXPECT_NE(win.Bar().FindBand("Edit Bar"), nullptr);
  EXPECT_EQ(win.Bar().FindBand("Navigation Bar"), nullptr);
  ASSERT_EQ(view.upgradeWizards.size(), 1u);
  EXPECT_EQ(view.upgradeWizards[0], (std::vector<std::string>{"EditBar", "HelpMenu", "Toolbar",
                                                               "DrawMenu", "ToolsMenu", "FileMenu"}));
}

// No Choose call is made, so both dialogs are cancelled. The layout is unchanged and nothing at
// all is written in the temporary folder.
TEST_F(LayoutCommandsTest, CancelledDialogsChangeNothing) {
  const CommandBarLayout before = win.Bar().CaptureLayout();
  win.RunCommand("SaveLayout");
  win.RunCommand("LoadLayout");
  EXPECT_EQ(win.Bar().CaptureLayout(), before);
  EXPECT_EQ(folder.Listing(), "");
}

}  // namespace
}  // namespace morvane
