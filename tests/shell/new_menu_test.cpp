// "Add New Menu": the band the name suggests, a new menu band or a toolbar
// turned into a menu copy, and the title on the menu bar.
#include "shell/new_menu.h"

#include <gtest/gtest.h>

#include "shell/built_in_layout.h"
#include "support/fake_user_dialogs.h"

namespace morvane {
namespace {

// Fixture: each test gets a fresh built-in command bar, a fake dialog service that records
// messages and hands out queued answers, and a NewMenu dialog bound to both, so whatever Ok adds
// lands in bar.
class NewMenuTest : public ::testing::Test {
 protected:
  CommandBar bar = MakeBuiltInCommandBar();
  testing::FakeUserDialogs dialogs;
  // Declared after bar and dialogs because members are built in declaration order, and the dialog
  // keeps both from the start.
  NewMenu dialog{bar, dialogs};

  // Sends each growing prefix of name to SetMenuName, as typing would: for "Ab" the calls are "A"
  // then "Ab", so the band text is rebuilt after every character.
  void Type(const std::string& name) {
    for (size_t length = 1; length <= name.size(); ++length) dialog.SetMenuName(name.substr(0, length));
  }
};

// While the user has not touched the band text, it is the name with "Menu" added ("Extras" gives
// "ExtrasMenu"), and OK is off while the name is empty.
TEST_F(NewMenuTest, TheBandFollowsTheNameUntilTheUserChoosesAnother) {
  EXPECT_FALSE(dialog.OkEnabled());
  Type("Extras");
  EXPECT_EQ(dialog.BandText(), "ExtrasMenu");
  dialog.SetMenuName("Extra");  // a character taken back
  EXPECT_EQ(dialog.BandText(), "ExtraMenu");
  // Clearing the name clears the derived band text as well, and OK goes back to disabled.
  dialog.SetMenuName("");
  EXPECT_EQ(dialog.BandText(), "");
  EXPECT_FALSE(dialog.OkEnabled());
  // Once the band text is set by hand, later name changes leave it alone.
  dialog.SetBandText("Toolbar");
  dialog.SetMenuName("E");
  dialog.SetMenuName("Ex");
  EXPECT_EQ(dialog.BandText(), "Toolbar");
  EXPECT_TRUE(dialog.OkEnabled());
  // The first band offered is the bar's own first band.
  EXPECT_EQ(dialog.BandNames().front(), bar.Bands().front().Name);
}

TEST_F(NewMenuTest, ANewNameMakesAMenuBandAndItsTitle) {
  // Read before Ok so the new title's id can be checked: it is ten above this, so a largest id of
  // 200 gives 210.
  const int32_t largestId = bar.LargestToolId();
  Type("Extras");
  ASSERT_TRUE(dialog.Ok());
  const Band* menu = bar.FindBand("ExtrasMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->Kind, BandKind::PopupMenu);
  const Tool* title = bar.FindTool("Extras");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Id, largestId + 10);
  EXPECT_EQ(title->Caption, "Extras");
  EXPECT_EQ(title->ToolTipText, "Extras menu");
  EXPECT_EQ(title->Style, ToolStyle::MenuTitle);
  EXPECT_EQ(title->OpensBand, "ExtrasMenu");
  // The title is appended at the end of the menu bar's tool keys.
  EXPECT_EQ(bar.FindBand("MenuBar")->ToolKeys.back(), "Extras");
  // The same title again cannot be added: the user is told, the dialog stays.
  EXPECT_FALSE(dialog.Ok());
  // The refusal is the only message so far; the first Ok showed none.
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(NewMenuTest, AToolbarBecomesAHiddenMenuCopyOnlyWhenTheUserAgrees) {
  // Copied by value, so the checks after Ok compare against the toolbar as it was before.
  const Band toolbar = *bar.FindBand("Drawing Tools");
  Type("Shapes");
  // Typed in lower case, yet the question and the new band's name both use the bar's spelling
  // "Drawing Tools".
  dialog.SetBandText("drawing tools");
  // Each Ok that asks takes the next queued answer; with No, Ok fails and no menu band is made.
  dialogs.answers = {MessageAnswer::No};
  EXPECT_FALSE(dialog.Ok());
  EXPECT_EQ(dialogs.messages[0].text,
            "Selected toolbar 'Drawing Tools' is not a menu.  Should it be converted to one?");
  EXPECT_EQ(dialogs.messages[0].title, "Add new menu");
  EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(bar.FindBand("Drawing ToolsMenu"), nullptr);

  dialogs.answers = {MessageAnswer::Yes};
  ASSERT_TRUE(dialog.Ok());
  const Band* menu = bar.FindBand("Drawing ToolsMenu");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->Kind, BandKind::PopupMenu);
  EXPECT_FALSE(menu->Visible);
  EXPECT_EQ(menu->ToolKeys, toolbar.ToolKeys);
  // The toolbar itself is unchanged; only its copy becomes the menu.
  EXPECT_EQ(*bar.FindBand("Drawing Tools"), toolbar);
  EXPECT_EQ(bar.FindTool("Shapes")->OpensBand, "Drawing ToolsMenu");

  // A second conversion takes the next free name.
  NewMenu again(bar, dialogs);
  again.SetMenuName("More");
  again.SetBandText("Drawing Tools");
  dialogs.answers = {MessageAnswer::Yes};
  ASSERT_TRUE(again.Ok());
  // "Drawing ToolsMenu" is taken by the first conversion, so the suffix 1 is added.
  EXPECT_EQ(bar.FindTool("More")->OpensBand, "Drawing ToolsMenu1");
}

}  // namespace
}  // namespace morvane
