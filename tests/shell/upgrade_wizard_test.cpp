// The layout-upgrade check: what an older layout lacks, what the user's
// answers reset or store, and its run at start-up.
#include "shell/upgrade_wizard.h"

#include <gtest/gtest.h>

#include "shell/built_in_layout.h"
#include "shell/layout_file.h"
#include "shell/memory_settings_store.h"
#include "support/headless_editor.h"
#include "support/older_layout.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

using testing::OlderLayout;

// The entries as "Key(ChildKey,ChildKey)" words, in list order.
std::string Listing(const UpgradeWizard& wizard) {
  // Entries and their children are joined in wizard order, for example "HelpMenu(TipOfDay)
  // FileMenu(FExportCode)".
  std::string listing;
  for (const UpgradeEntry& entry : wizard.Entries()) {
    if (!listing.empty()) listing += ' ';
    listing += entry.Key + "(";
    for (size_t index = 0; index < entry.Children.size(); ++index) {
      if (index > 0) listing += ',';
      listing += entry.Children[index].Key;
    }
    listing += ")";
  }
  return listing;
}

// EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function that returns a
// value. A failed restore is reported and the bar is still returned.
CommandBar BarWith(const CommandBarLayout& layout) {
  CommandBar bar;
  EXPECT_TRUE(bar.RestoreLayout(layout));
  return bar;
}

class UpgradeWizardTest : public ::testing::Test {
 protected:
  // The layout the wizard compares bars against and resets marked bands to.
  const CommandBarLayout original = BuiltInLayout();
  // A store that starts empty; only Upgrade or an explicit write adds answers to it.
  MemorySettingsStore store;
};

TEST_F(UpgradeWizardTest, ListsTheBandsThatLackTheirNewCommands) {
  struct Case {
    std::vector<std::string_view> missing;
    std::string listing;
  };
  // Each case names the commands the older layout lacks and the listing expected from it. An empty
  // list of missing commands gives an empty listing and an empty wizard.
  const Case cases[] = {
      {{}, ""},
      {testing::kNewerCommands,
       "EditBar(Copy,Paste) HelpMenu(TipOfDay) "
       "Toolbar(TPreviewClipped,TCopyBitmap,TTryWindow,TExportCode) DrawMenu(FPreviewClipped) "
       "ToolsMenu(MCopyBitmap,MTryWindow) FileMenu(FExportOutline,FExportCode)"},
      {{"CopyBitmap"}, "Toolbar(TCopyBitmap) ToolsMenu(MCopyBitmap)"},
      {{"TryWindow", "ExportOutline"},
       "Toolbar(TTryWindow) ToolsMenu(MTryWindow) FileMenu(FExportOutline)"},
      {{"ExportCode"}, "Toolbar(TExportCode) FileMenu(FExportCode)"},
      // Only a missing paste names the edit bar; copy alone is no test.
      {{"CopyShape"}, ""},
  };
  // No case calls Upgrade, so the shared store stays empty and no band is hidden by a stored
  // answer.
  for (const Case& test : cases) {
    CommandBar bar = BarWith(OlderLayout(test.missing));
    UpgradeWizard wizard(bar, original, store);
    EXPECT_EQ(Listing(wizard), test.listing);
    EXPECT_EQ(wizard.IsEmpty(), test.listing.empty());
  }

  CommandBar bar = BarWith(OlderLayout());
  UpgradeWizard wizard(bar, original, store);
  // The default older layout yields at least six entries, read here by index with their display
  // texts.
  const UpgradeEntry& editBar = wizard.Entries()[0];
  EXPECT_EQ(editBar.Text, "Edit Bar");
  EXPECT_EQ(editBar.Children[0].Text, "Copy Shape");
  EXPECT_EQ(editBar.Children[1].Text, "Paste Shape");
  EXPECT_EQ(wizard.Entries()[1].Text, "Help Menu");
  EXPECT_EQ(wizard.Entries()[1].Children[0].Text, "Tip of the Day...");
  EXPECT_EQ(wizard.Entries()[4].Children[0].Text, "Copy as Bitmap");
  EXPECT_EQ(wizard.Entries()[4].Children[1].Text, "Try Window");
  EXPECT_EQ(wizard.Entries()[5].Text, "File Menu");
  EXPECT_EQ(wizard.Entries()[5].Children[0].Text, "Export Outline");
  EXPECT_EQ(wizard.Entries()[5].Children[1].Text, "Export Code\u2026");
  for (const UpgradeEntry& entry : wizard.Entries()) {
    // Every entry starts marked and expanded, so Upgrade without toggles would reset every listed
    // band.
    EXPECT_TRUE(entry.Marked && entry.Expanded) << entry.Key;
  }
}

// The built-in bar lacks nothing, yet building the wizard still sets the tested tools. PasteShape
// ends disabled and the others enabled.
TEST_F(UpgradeWizardTest, SetsTheTestedToolsStatesWhenTheyExist) {
  CommandBar bar = MakeBuiltInCommandBar();
  bar.SetEnabled("PasteShape", true);
  bar.SetEnabled("PreviewClipped", false);
  bar.SetEnabled("CopyBitmap", false);
  bar.SetEnabled("TryWindow", false);
  bar.SetEnabled("ExportOutline", false);
  bar.SetEnabled("ExportCode", false);
  UpgradeWizard wizard(bar, original, store);
  EXPECT_TRUE(wizard.IsEmpty());
  EXPECT_FALSE(bar.Enabled("PasteShape"));
  EXPECT_TRUE(bar.Enabled("PreviewClipped"));
  EXPECT_TRUE(bar.Enabled("CopyBitmap"));
  EXPECT_TRUE(bar.Enabled("TryWindow"));
  EXPECT_TRUE(bar.Enabled("ExportOutline"));
  EXPECT_TRUE(bar.Enabled("ExportCode"));
}

TEST_F(UpgradeWizardTest, UpgradeResetsTheMarkedBandsAndDeclinesTheOthersForGood) {
  CommandBar bar = BarWith(OlderLayout());
  UpgradeWizard wizard(bar, original, store);
  // Toggling entry 1 unmarks Help Menu. Index 99 is out of range and changes nothing that the
  // checks below see.
  wizard.ToggleEntry(1);  // Help Menu
  wizard.ToggleEntry(99);
  // With true, each unmarked entry is declined into the store as Upgrade/<Key>=False, and the
  // marked bands are reset from the built-in layout.
  wizard.Upgrade(true);
  EXPECT_TRUE(wizard.Upgraded());
  EXPECT_EQ(store.Listing(), "Upgrade/HelpMenu=False\n");

  EXPECT_EQ(bar.FindBand("Edit Bar")->ToolKeys,
            MakeBuiltInCommandBar().FindBand("Edit Bar")->ToolKeys);
  // The restored Copy and Paste tools come back disabled.
  EXPECT_FALSE(bar.Enabled("PasteShape"));
  EXPECT_FALSE(bar.Enabled("CopyShape"));
  EXPECT_EQ(bar.FindTool("PasteShape")->Id, 20016);
  EXPECT_TRUE(bar.BandHasTool("Toolbar", "PreviewClipped"));
  EXPECT_TRUE(bar.BandHasTool("Toolbar", "CopyBitmap"));
  EXPECT_TRUE(bar.BandHasTool("mnuDraw", "PreviewClipped"));
  EXPECT_TRUE(bar.BandHasTool("mnuTools", "CopyBitmap"));
  EXPECT_TRUE(bar.BandHasTool("Toolbar", "TryWindow"));
  EXPECT_TRUE(bar.BandHasTool("mnuTools", "TryWindow"));
  EXPECT_EQ(bar.FindBand("mnuFile")->ToolKeys, MakeBuiltInCommandBar().FindBand("mnuFile")->ToolKeys);
  EXPECT_EQ(bar.FindTool("ExportOutline")->Id, 20129);
  EXPECT_TRUE(bar.BandHasTool("Toolbar", "ExportCode"));
  EXPECT_EQ(bar.FindTool("ExportCode")->Id, 20130);
  // TipOfDay stays absent, since Help Menu was its only band and was declined.
  EXPECT_EQ(bar.FindTool("TipOfDay"), nullptr);
  EXPECT_FALSE(bar.BandHasTool("mnuHelp", "TipOfDay"));

  // The declined menu is not offered again; the others no longer lack anything.
  EXPECT_TRUE(UpgradeWizard(bar, original, store).IsEmpty());
  // Once the answers are forgotten, the declined menu is offered again.
  ForgetUpgradeAnswers(store);
  EXPECT_EQ(Listing(UpgradeWizard(bar, original, store)), "HelpMenu(TipOfDay)");
}

TEST_F(UpgradeWizardTest, AnUnmarkedEntryIsOnlyDeclinedWhenTheUserSaysSo) {
  CommandBar bar = BarWith(OlderLayout({"TipOfDay"}));
  UpgradeWizard wizard(bar, original, store);
  wizard.ToggleEntry(0);
  // With false nothing is stored, even for the unmarked entry, and nothing is added to the bar.
  wizard.Upgrade(false);
  EXPECT_EQ(store.Listing(), "");
  EXPECT_EQ(bar.FindTool("TipOfDay"), nullptr);
}

TEST(UpgradeAtStartUpTest, AnOlderSavedLayoutIsOfferedAndUpgradedOnLoad) {
  testing::RecordingMainWinView view;
  testing::FakeUserDialogs dialogs;
  testing::FakeEventPump events;
  testing::TempFolder folder;
  MemorySettingsStore store;
  // The older layout is saved as Default.lyt in a temp folder that each editor below is pointed
  // at.
  ASSERT_TRUE(SaveLayoutFile(OlderLayout(), folder.Path("Default.lyt")));

  // Cancel (the default answer) keeps the layout as it was saved.
  store.WriteSetting("Upgrade", "DrawMenu", "False");
  // All three editors share view, dialogs and events, so the recorded wizards accumulate across
  // them.
  testing::HeadlessEditor cancelledEditor(testing::OverPorts(view, dialogs, events));
  MainWin& cancelled = cancelledEditor.win;
  cancelled.Layout().SetFolder(folder.Path(""));
  cancelled.Load(store, {});
  // One wizard was shown, and DrawMenu is missing from its keys because the store already holds a
  // False answer for it.
  ASSERT_EQ(view.upgradeWizards.size(), 1u);
  EXPECT_EQ(view.upgradeWizards[0],
            (std::vector<std::string>{"EditBar", "HelpMenu", "Toolbar", "ToolsMenu", "FileMenu"}));
  EXPECT_EQ(cancelled.Bar().FindTool("TipOfDay"), nullptr);

  // The second editor's wizard is answered by upgrading every marked entry without declining any.
  view.answerUpgradeWizard = [](UpgradeWizard& wizard) { wizard.Upgrade(false); };
  testing::HeadlessEditor upgradedEditor(testing::OverPorts(view, dialogs, events));
  MainWin& upgraded = upgradedEditor.win;
  upgraded.Layout().SetFolder(cancelled.Layout().Folder());
  // With /Upgrade, the stored DrawMenu answer no longer hides that menu: six entries are listed,
  // and all are upgraded on load.
  upgraded.Load(store, {"/Upgrade"});
  ASSERT_EQ(view.upgradeWizards.size(), 2u);
  EXPECT_EQ(view.upgradeWizards[1].size(), 6u);
  EXPECT_TRUE(upgraded.Bar().BandHasTool("mnuHelp", "TipOfDay"));
  EXPECT_TRUE(upgraded.Bar().BandHasTool("mnuFile", "ExportOutline"));
  EXPECT_TRUE(upgraded.Bar().BandHasTool("mnuFile", "ExportCode"));
  EXPECT_TRUE(upgraded.Bar().BandHasTool("mnuDraw", "PreviewClipped"));
  EXPECT_TRUE(dialogs.messages.empty());

  // The built-in layout lacks nothing: the dialog never shows.
  testing::HeadlessEditor builtInEditor(testing::OverPorts(view, dialogs, events));
  MainWin& builtIn = builtInEditor.win;
  // No folder is set for this editor; the count of shown wizards stays at two.
  builtIn.Load(store, {});
  EXPECT_EQ(view.upgradeWizards.size(), 2u);
}

}  // namespace
}  // namespace morvane
