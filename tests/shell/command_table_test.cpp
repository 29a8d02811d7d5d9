// The command table: every row reaches its handler through the dispatcher,
// the built-in layout and the shortcuts come from it, and a saved layout's
// tools that it lacks are reported once.
#include "shell/commands/command_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/built_in_layout.h"
#include "shell/commands/command_handlers.h"
#include "shell/layout_file.h"
#include "shell/memory_settings_store.h"
#include "support/headless_editor.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

using ::testing::HasSubstr;

class CommandTableTest : public ::testing::Test {
 protected:
  testing::RecordingMainWinView view;
  testing::FakeUserDialogs dialogs;
  testing::FakeEventPump events;
  MemorySettingsStore store;
  testing::TempFolder folder;
};

// Each row runs in a fresh editor: no row is an unknown command, and no row
// answers that its command is still to come.
TEST_F(CommandTableTest, EveryRowRunsThroughTheDispatcher) {
  for (const CommandRow& row : CommandRows()) {
    testing::FakeUserDialogs rowDialogs;
    testing::HeadlessEditor editor(testing::OverPorts(view, rowDialogs, events));
    MainWin& win = editor.win;
    win.Load(store, {"/NoTipWindow"});
    win.Document().DrawingObjects.clear();
    rowDialogs.messages.clear();
    win.RunCommand(row.key);
    for (const MessageRequest& message : rowDialogs.messages) {
      EXPECT_THAT(message.text, ::testing::Not(HasSubstr("Unknown Command"))) << row.key;
      EXPECT_THAT(message.text, ::testing::Not(HasSubstr("not available"))) << row.key;
    }
  }
}

TEST_F(CommandTableTest, RowsAreFoundByKeyAndIdAlike) {
  EXPECT_EQ(FindCommand("Undo")->id, CommandId::Undo);
  EXPECT_EQ(KeyOf(CommandId::MenuToolbars), "mnuToolbars");
  EXPECT_EQ(FindCommand("undo"), nullptr);  // keys compare exactly
  EXPECT_EQ(RowOf(CommandId::ZLevel).tool.style, ToolStyle::DropDownList);
  // The built-in master list is the table, in its order.
  const CommandBarLayout layout = BuiltInLayout();
  ASSERT_EQ(layout.Tools.size(), CommandRows().size());
  for (size_t index = 0; index < layout.Tools.size(); ++index) {
    EXPECT_EQ(layout.Tools[index].Key, CommandRows()[index].key);
  }
}

TEST_F(CommandTableTest, ShortcutsAndCaptionsComeFromTheRows) {
  EXPECT_EQ(CommandForShortcut("Ctrl+Z"), CommandId::Undo);
  EXPECT_EQ(CommandForShortcut("Ctrl+G"), CommandId::Grid);
  EXPECT_EQ(CommandForShortcut("F1"), CommandId::HelpContents);
  EXPECT_EQ(CommandForShortcut("Ctrl+Q"), std::nullopt);
  EXPECT_EQ(CommandForShortcut(""), std::nullopt);
  EXPECT_EQ(WithoutAccessMarks("Save &&Close"), "Save &Close");
}

TEST_F(CommandTableTest, ASavedLayoutsUnknownToolsAreReportedOnceWhenItLoads) {
  CommandBarLayout saved = BuiltInLayout();
  Tool stranger = saved.Tools.front();
  stranger.Key = "Frobnicate";
  stranger.Style = ToolStyle::Button;
  stranger.OpensBand.clear();
  Tool userMenu = stranger;
  userMenu.Key = "mnuMine";
  userMenu.Style = ToolStyle::MenuTitle;
  saved.Tools.push_back(stranger);
  saved.Tools.push_back(userMenu);
  saved.Bands.front().ToolKeys.push_back("Frobnicate");
  ASSERT_TRUE(SaveLayoutFile(saved, folder.Path("Default.lyt")));

  testing::HeadlessEditor editor(testing::OverPorts(view, dialogs, events));
  MainWin& win = editor.win;
  win.Layout().SetFolder(folder.Path(""));
  win.Load(store, {"/NoTipWindow"});
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_THAT(dialogs.messages[0].text, HasSubstr("Frobnicate"));
  EXPECT_THAT(dialogs.messages[0].text, ::testing::Not(HasSubstr("mnuMine")));
  win.RunCommand("Frobnicate");
  EXPECT_EQ(dialogs.messages.back().text, "Unknown Command: Frobnicate");
}

}  // namespace
}  // namespace morvane
