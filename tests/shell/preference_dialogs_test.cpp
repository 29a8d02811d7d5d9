// The snap/grid and colour dialogs: what they open on, what the user's
// input becomes, and what reaches the editor through their commands.
#include <gtest/gtest.h>

#include "shell/memory_settings_store.h"
#include "shell/select_colours.h"
#include "shell/snap_grid.h"
#include "support/drawing_objects.h"
#include "support/headless_editor.h"

namespace morvane {
namespace {

TEST(SnapGridTest, OpensOnTenAndStoresWhatTheUserLeft) {
  EditorSettings settings;
  testing::FakeUserDialogs dialogs;
  SnapGrid first(settings, dialogs);
  // A fresh settings object opens the dialog on a spacing of 10 with both boxes clear.
  EXPECT_EQ(first.SpacingText(), "10");
  EXPECT_FALSE(first.Snap);
  EXPECT_FALSE(first.Grid);
  // Ok writes the spacing to both the drawing and the display settings.
  first.Ok();
  EXPECT_EQ(settings.Drawing.SnapSpacing, 10);
  EXPECT_EQ(settings.Display.SnapSpacing, 10);

  // Each case gives the typed text, what the box keeps, and what Ok stores.
  const struct {
    const char* typed;
    const char* kept;
    int16_t stored;
  } cases[] = {{"25", "25", 25}, {"a", "", 1}, {"0", "0", 1},   {"-5", "", 1},
               {"0.4", "0.4", 1}, {"7.5", "7.5", 8}, {"1e2", "1e2", 100}};
  for (const auto& c : cases) {
    SnapGrid dialog(settings, dialogs);
    dialog.SetSpacingText(c.typed);
    EXPECT_EQ(dialog.SpacingText(), c.kept) << c.typed;
    dialog.Ok();
    EXPECT_EQ(settings.Drawing.SnapSpacing, c.stored) << c.typed;
  }
  // The next opening shows the spacing chosen.
  EXPECT_EQ(SnapGrid(settings, dialogs).SpacingText(), "100");
}

TEST(SnapGridTest, TheSwatchKeepsItsColourWhenTheChoiceIsCancelled) {
  EditorSettings settings;
  testing::FakeUserDialogs dialogs;
  SnapGrid dialog(settings, dialogs);
  dialog.ClickSwatch();  // cancelled
  EXPECT_EQ(dialog.GridColour(), settings.Display.GridColour);
  dialogs.colourChoices.push_back(0x123456);
  dialog.ClickSwatch();
  dialog.Snap = true;
  dialog.Grid = true;
  dialog.Ok();
  // Each click opens the colour dialog on the swatch colour; the cancelled first click left it as
  // it was, so the second opens on the same colour.
  EXPECT_EQ(dialogs.colourDialogs, (std::vector<Colour>{8421504, 8421504}));
  // Ok copies the swatch colour and both boxes into the settings.
  EXPECT_EQ(settings.Display.GridColour, 0x123456u);
  EXPECT_TRUE(settings.Drawing.SnapOn);
  EXPECT_TRUE(settings.Display.GridOn);
}

TEST(SelectColoursTest, OkStoresTheThreeColoursAndAnythingElseNone) {
  EditorSettings settings;
  testing::FakeUserDialogs dialogs;
  // A copy of the settings, to show that no Ok means no change.
  const EditorSettings before = settings;
  {
    SelectColours dialog(settings, dialogs);
    dialogs.colourChoices = {0x0000AA, 0x00BB00};
    dialog.Click(ColourButton::Line);
    dialog.Click(ColourButton::Highlight);
    dialog.Click(ColourButton::Shape);  // cancelled: keeps its colour
  }
  // The block ended without Ok, so neither chosen colour reached the settings.
  EXPECT_EQ(settings, before);
  SelectColours dialog(settings, dialogs);
  dialogs.colourChoices = {0x0000AA};
  dialog.Click(ColourButton::Line);
  dialog.Ok();
  EXPECT_EQ(settings.Drawing.LineColour, 0x0000AAu);
  EXPECT_EQ(settings.Display.ShapeColour, before.Display.ShapeColour);
  EXPECT_EQ(settings.HighlightColour, before.HighlightColour);
}

TEST(PreferenceDialogCommandsTest, GridAndColoursReachTheNextRedraw) {
  // Started with no arguments on a 40×30 area.
  testing::HeadlessEditor editor(testing::EditorOptions().Arguments({}).Area(40, 30));
  MainWin& win = editor.win;
  testing::RecordingMainWinView& view = editor.view;
  testing::FakeUserDialogs& dialogs = editor.dialogs;
  // The view's hook answers the snap/grid dialog in place of the user: grid on, then Ok.
  view.answerSnapGrid = [](SnapGrid& dialog) {
    dialog.Grid = true;
    dialog.Ok();
  };
  // Ctrl+G opens the snap/grid dialog.
  win.KeyDown('G', KeyModifiers::Ctrl);
  EXPECT_EQ(view.snapGridDialogs, 1);
  // Grid dots every 10 pixels, in the grid colour.
  EXPECT_EQ(win.Area().PersistentImage.Pixel(10, 20), win.Display().GridColour);

  view.answerSelectColours = [&dialogs](SelectColours& dialog) {
    dialogs.colourChoices.push_back(0x00FF00);
    dialog.Click(ColourButton::Shape);
    dialog.Ok();
  };
  // A rectangle from 2 to 10 on each axis, so (5,5) is inside it.
  win.Document().DrawingObjects = {testing::MakeRectangle(2, 2, 8, 8)};
  win.RunCommand("SetColour");
  EXPECT_EQ(view.colourDialogs, 1);
  EXPECT_EQ(win.Display().ShapeColour, 0x00FF00u);
  // The new shape colour shows at once in the redrawn area.
  EXPECT_EQ(win.Area().PersistentImage.Pixel(5, 5), 0x00FF00u);
}

}  // namespace
}  // namespace morvane
