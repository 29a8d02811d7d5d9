// "ExportCode" run as a tool click: the toolkit the dialog's filter entry
// chooses, written exactly as morvane-cli convert writes it, and what the
// command refuses or tells.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli/cli_runner.h"
#include "shapefiles/toolkit_kinds.h"
#include "shell/code_export.h"
#include "support/drawing_objects.h"
#include "support/headless_editor.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

// Two rectangles, one left of the window's corner, and a hole.
constexpr char kUnit[] =
    "unit window;\r\n//!Shaped Form Region Definition\r\n//!0,0,-3,14,8,0,0,1\r\n"
    "//!0,8,1,5,12,0,0,2\r\n//!0,2,4,7,5,0,0,3\r\nend.\r\n";

class CodeExportTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  testing::HeadlessEditor editor{testing::Unstarted()};
  MainWin& win = editor.win;
  testing::RecordingMainWinView& view = editor.view;
  testing::FakeUserDialogs& dialogs = editor.dialogs;
};

// Each entry under a name typed bare: the kind's extension is added, and the
// file is byte for byte what the command line writes from the same shape
// file under the same name.
TEST_F(CodeExportTest, EachFilterEntryWritesWhatTheCommandLineWrites) {
  folder.Write("window.pas", kUnit);
  dialogs.openDialogResults.push_back(FileDialogResult{folder.Path("window.pas"), 4});
  win.RunCommand("Open");
  std::filesystem::create_directory(folder.Path("editor"));
  std::filesystem::create_directory(folder.Path("cli"));
  int filterIndex = 1;
  for (const ToolkitKindRow& row : ToolkitKindRows()) {
    SCOPED_TRACE(row.cliName);
    const std::string file = "Main Window" + std::string(row.extension);
    dialogs.saveDialogResults.push_back(
        FileDialogResult{folder.Path("editor/Main Window"), filterIndex++});
    win.RunCommand("ExportCode");
    const testing::CommandResult converted =
        testing::RunCli("convert " + folder.Path("window.pas") + " '" + folder.Path("cli/" + file) +
                        "' --kind " + std::string(row.cliName));
    ASSERT_EQ(converted.exitCode, 0) << converted.output;
    EXPECT_EQ(folder.Read("editor/" + file), folder.Read("cli/" + file));
  }
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_EQ(dialogs.saveDialogs.size(), 6u);
  EXPECT_EQ(dialogs.saveDialogs[0].title, "Export Code");
  EXPECT_EQ(dialogs.saveDialogs[0].filter, ToolkitDialogFilter());
  EXPECT_EQ(dialogs.saveDialogs[0].defaultExtension, ".h");
}

TEST_F(CodeExportTest, RefusalsAndFailedWritesAreToldAndCancellingWritesNothing) {
  win.RunCommand("ExportCode");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "The shape is empty: there is no region to write.");
  EXPECT_TRUE(dialogs.saveDialogs.empty());

  // Wholly left of the window's corner: nothing an SDL window can show.
  win.Document().DrawingObjects = {testing::MakeRectangle(-20, 5, -2, 9)};
  dialogs.saveDialogResults.push_back(FileDialogResult{folder.Path("left.h"), 4});
  win.RunCommand("ExportCode");
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].text,
            "The shape has no pixel at x and y of 0 or more: an SDL window cannot show it.");

  win.RunCommand("ExportCode");  // cancelled
  dialogs.saveDialogResults.push_back(FileDialogResult{folder.Path("missing/shape.h"), 1});
  win.RunCommand("ExportCode");
  ASSERT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(dialogs.messages[2].icon, MessageIcon::Error);
  EXPECT_NE(dialogs.messages[2].text.find("shape.h"), std::string::npos) << dialogs.messages[2].text;
  EXPECT_EQ(folder.Listing(), "");
}

TEST_F(CodeExportTest, SitsInTheFileMenuAndTheToolbarAndEditModeTurnsItOff) {
  for (const char* band : {"mnuFile", "Toolbar"}) EXPECT_TRUE(win.Bar().BandHasTool(band, "ExportCode")) << band;
  const Tool* tool = win.Bar().FindTool("ExportCode");
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->Caption, "Export &Code\u2026");
  EXPECT_EQ(tool->Id, 20130);
  EXPECT_EQ(tool->HelpContextId, 1410);
  win.Document().DrawingObjects = {testing::MakeRectangle(1, 1, 5, 5)};
  win.RunCommand("EditMode");
  EXPECT_FALSE(win.Bar().Enabled("ExportCode"));
  win.RunCommand("EditMode");
  EXPECT_TRUE(win.Bar().Enabled("ExportCode"));
}

}  // namespace
}  // namespace morvane
