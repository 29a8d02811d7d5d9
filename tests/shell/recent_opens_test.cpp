// Which files join the recent-files list: only those that opened (or were
// modified), whichever way the user named them.
#include <gtest/gtest.h>

#include "support/headless_editor.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

TEST(RecentOpensTest, OnlyAFileThatOpenedJoinsTheRecentFiles) {
  testing::TempFolder folder;
  folder.Write("bad.dat", "NOTZEPRA");
  folder.Write("good.dat", std::string("ZEPRA\x06\x01\x00\x00", 9));
  const std::string bad = folder.Path("bad.dat");

  // Refused on the command line, from the Open dialog, dropped, dropped
  // while missing, and chosen for Modify.
  testing::HeadlessEditor editor(testing::EditorOptions().Arguments({bad, "/NoTipWindow"}));
  MainWin& win = editor.win;
  editor.dialogs.openDialogResults.push_back(FileDialogResult{bad, 2});
  win.RunCommand("Open");
  win.DropFile(bad);
  win.DropFile(folder.Path("gone.frm"));
  editor.DrawRectangle();
  editor.dialogs.openDialogResults.push_back(FileDialogResult{bad, 1});
  win.RunCommand("Modify");
  EXPECT_EQ(editor.dialogs.messages.size(), 5u);
  EXPECT_TRUE(win.Recent().Entries().empty());
  EXPECT_FALSE(win.Bar().Visible("History1"));

  editor.dialogs.answers = {MessageAnswer::No};  // do not save the rectangle first
  win.DropFile(folder.Path("good.dat"));
  EXPECT_EQ(win.Recent().Entries(), std::vector<std::string>{folder.Path("good.dat")});
  EXPECT_EQ(win.Bar().Caption("History1"), "&1 good.dat");
}

}  // namespace
}  // namespace morvane
