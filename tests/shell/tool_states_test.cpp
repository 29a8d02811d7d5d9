/*
 * Checks that ToolStates::ChangeLayout puts the tool bar back in line with the program's own
 * records after a layout change, and that it passes on the change's status. The recent file list,
 * drawing settings, edit session and Undo/Redo states are all set before ToolStates is built. The
 * change then clears or flips each of them and reports a failure.
 */
#include "shell/tool_states.h"

#include <gtest/gtest.h>

#include "shell/built_in_layout.h"
#include "shell/commands/command_table.h"
#include "support/drawing_objects.h"

namespace morvane {
namespace {

// A layout change may leave any check or enabled state on the tools it
// brings back; afterwards they show the program's record again, and the
// change's own failure is passed on.
TEST(ToolStatesTest, ALayoutChangeLeavesTheToolsShowingTheProgramsStates) {
  CommandBar bar = MakeBuiltInCommandBar();
  RecentFiles recent;
  RecentFileTools recentTools(recent, bar);
  // Adding a recent file fills the History1 caption. The caption is captured so it can be compared
  // once the change has blanked it.
  recentTools.AddRecentFile("box.dat");
  const std::string recentCaption = bar.Caption("History1");
  EditorSettings settings;
  settings.Drawing.CurrentObjectType = ObjectType::Ellipse;
  settings.Drawing.CurrentMethod = CombineMethod::Xor;
  settings.Display.PreviewClipped = true;
  ShapeDocument document;
  document.DrawingObjects.push_back(testing::MakeRectangle(0, 0, 1, 1));
  EditSession edit;
  // A started edit session is what should leave EditMode checked after the change.
  ASSERT_TRUE(edit.Begin(document));
  // These are the states the test expects after the change, the reverse of what the change sets.
  bar.SetEnabled("Undo", true);
  bar.SetEnabled("Redo", false);

  ToolStates states(bar, recentTools, settings, edit);
  const Status changed = states.ChangeLayout([&] {
    for (std::string_view key : {"Ellipse", "XOR", "EditMode", "PreviewClipped"}) {
      bar.SetChecked(key, false);
    }
    bar.SetChecked("Rectangle", true);
    bar.SetCaption("History1", "");
    bar.SetEnabled("Undo", false);
    bar.SetEnabled("Redo", true);
    // The change fails on purpose: the tools are restored even when the change reports failure.
    return Status(Failure{"unreadable layout"});
  });

  EXPECT_EQ(changed.message(), "unreadable layout");
  for (std::string_view key : {"Ellipse", "XOR", "EditMode", "PreviewClipped"}) {
    EXPECT_TRUE(bar.Checked(key)) << key;
  }
  // Rectangle stays unchecked because the settings name Ellipse. OR stays unchecked because the
  // method is Xor.
  EXPECT_FALSE(bar.Checked("Rectangle"));
  EXPECT_FALSE(bar.Checked("OR"));
  EXPECT_EQ(bar.Caption("History1"), recentCaption);
  EXPECT_TRUE(bar.Enabled("Undo"));
  EXPECT_FALSE(bar.Enabled("Redo"));
}

}  // namespace
}  // namespace morvane
