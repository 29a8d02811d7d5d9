// The editor's core driven as its window drives it: tool clicks, keys and
// mouse events.
#include "shell/main_win.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "display/band_builder.h"
#include "shell/memory_settings_store.h"
#include "support/drawing_objects.h"
#include "support/headless_editor.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

constexpr MouseButton kLeft = MouseButton::Left;
constexpr KeyModifiers kCtrl = KeyModifiers::Ctrl;

// The editor is built unloaded, so tests that need start-up behaviour call win.Load themselves
// with a fresh MemorySettingsStore.
class MainWinTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  testing::HeadlessEditor editor{testing::EditorOptions().Unloaded()};
  MainWin& win = editor.win;
  testing::RecordingMainWinView& view = editor.view;
  testing::FakeUserDialogs& dialogs = editor.dialogs;
  testing::FakeEventPump& events = editor.events;

  // A press and release at one point, which is one click.
  void Click(double x, double y, MouseButton button = kLeft) {
    win.MouseDown({button, KeyModifiers::None, x, y});
    win.MouseUp({button, KeyModifiers::None, x, y});
  }
  // In the two-click method, the first click anchors a corner, the move updates the preview, and
  // the second click completes the rectangle.
  void DrawRectangle(double x1, double y1, double x2, double y2) {
    Click(x1, y1);
    win.MouseMove({MouseButton::None, KeyModifiers::None, x2, y2});
    Click(x2, y2);
  }
};

// The shape colour is 255, the first-run ShapeColour. For the rectangle from (10,10) to (40,30),
// pixel (10,10) is painted but (40,30) keeps the button-face colour, so the right and bottom edges
// lie outside the shape.
TEST_F(MainWinTest, TwoClicksDrawARectanglePaintedInTheShapeColour) {
  DrawRectangle(10, 10, 40, 30);
  ASSERT_EQ(win.Document().DrawingObjects.size(), 1u);
  EXPECT_EQ(win.Document().DrawingObjects[0]->Right, 40);
  EXPECT_FALSE(win.Document().Saved);
  EXPECT_TRUE(win.Bar().Enabled("Undo"));
  EXPECT_EQ(win.Area().PersistentImage.Pixel(10, 10), 255u);
  EXPECT_EQ(win.Area().PersistentImage.Pixel(40, 30), kButtonFaceColour);
}

// Fifty moves after the first click only change the overlay. The persistent image is never
// recomposed, so areaChanges stays where it was.
TEST_F(MainWinTest, MovesDuringAGestureNeverRecomposeTheShape) {
  const int before = view.areaChanges;
  Click(10, 10);
  for (int step = 0; step < 50; ++step) {
    win.MouseMove({MouseButton::None, KeyModifiers::None, 10.0 + step, 10.0 + step / 2.0});
  }
  EXPECT_EQ(view.areaChanges, before);
  EXPECT_GT(view.overlayChanges, 0);
}

// Each tool group is exclusive: checking Ellipse unchecks Rectangle, and so on. In click-drag mode
// one press, move and release with the button held draws one object carrying the chosen type and
// method.
TEST_F(MainWinTest, ToolClicksChooseTheTypeMethodAndStyle) {
  win.RunCommand("Ellipse");
  win.RunCommand("XOR");
  win.RunCommand("ClickDrag");
  EXPECT_TRUE(win.Bar().Checked("Ellipse"));
  EXPECT_FALSE(win.Bar().Checked("Rectangle"));
  EXPECT_TRUE(win.Bar().Checked("XOR"));
  EXPECT_FALSE(win.Bar().Checked("OR"));
  EXPECT_TRUE(win.Bar().Checked("ClickDrag"));
  EXPECT_FALSE(win.Bar().Checked("TwoClick"));

  win.MouseDown({kLeft, KeyModifiers::None, 10, 10});
  win.MouseMove({kLeft, KeyModifiers::None, 50, 40});
  win.MouseUp({kLeft, KeyModifiers::None, 50, 40});
  ASSERT_EQ(win.Document().DrawingObjects.size(), 1u);
  EXPECT_EQ(win.Document().DrawingObjects[0]->ObjectType, ObjectType::Ellipse);
  EXPECT_EQ(win.Document().DrawingObjects[0]->Method, CombineMethod::Xor);

  // While a file is written, the type and method tools ignore the user.
  win.Document().SaveInProgress = true;
  // SaveInProgress blocks the method tools, so XOR stays checked.
  win.RunCommand("OR");
  EXPECT_TRUE(win.Bar().Checked("XOR"));
}

// Undoing the only object empties the undo history, so Undo is disabled and Redo enabled; Ctrl+Y
// restores the object.
TEST_F(MainWinTest, CtrlZAndCtrlYUndoAndRedo) {
  DrawRectangle(10, 10, 40, 30);
  win.KeyDown('Z', kCtrl);
  EXPECT_TRUE(win.Document().DrawingObjects.empty());
  EXPECT_FALSE(win.Bar().Enabled("Undo"));
  EXPECT_TRUE(win.Bar().Enabled("Redo"));
  win.KeyDown('Y', kCtrl);
  EXPECT_EQ(win.Document().DrawingObjects.size(), 1u);
  // Ctrl with Shift is no shortcut.
  win.KeyDown('Z', kCtrl | KeyModifiers::Shift);
  EXPECT_EQ(win.Document().DrawingObjects.size(), 1u);
}

constexpr std::string_view kShapeBeyondRegions =
    "The shape has more than 268,435,454 rectangles, more than a region can hold. Undo the last "
    "change or remove objects.";

// The rectangle is painted first, then an object too large for the lowered limit is added. The
// failed redraw warns once and leaves even (10,10) in the background colour. Undo removes that
// object and repaints without a second warning.
TEST_F(MainWinTest, AShapeBeyondWhatARegionHoldsIsToldAndUndoDrawsAgain) {
  DrawRectangle(10, 10, 40, 30);
  // The limit is lowered only while this object is in scope.
  const RegionLimitForTesting limit(100'000);  // reached in a moment
  win.Document().DrawingObjects.push_back(testing::MakeShapeTooLargeToHold());
  win.Redraw();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kShapeBeyondRegions);
  EXPECT_EQ(win.Area().PersistentImage.Pixel(10, 10), kButtonFaceColour);

  win.KeyDown('Z', kCtrl);
  EXPECT_EQ(win.Area().PersistentImage.Pixel(10, 10), 255u);
  EXPECT_EQ(dialogs.messages.size(), 1u);
  // The failed repaint left resizing unlocked: a resize repaints.
  const int changes = view.areaChanges;
  // A failed repaint must not leave resizing locked.
  win.ResizeDrawingArea(200, 100);
  EXPECT_GT(view.areaChanges, changes);
}

// For each command, a shape over the region limit must give one warning, produce no outline file
// or try window, and leave the objects as they were. After undo, the same command produces exactly
// one result, with no further warning.
TEST_F(MainWinTest, ACommandComposingAShapeBeyondWhatARegionHoldsIsToldAndTheEditorGoesOn) {
  DrawRectangle(10, 10, 40, 30);
  const RegionLimitForTesting limit(100'000);
  // The outlines written and the windows shown.
  auto produced = [&] { return (folder.Listing().empty() ? 0u : 1u) + view.tryWindows.size(); };
  for (const char* key : {"ExportOutline", "TryWindow"}) {
    SCOPED_TRACE(key);
    // What each command asks once the shape can be held: where the outline
    // goes, and a still window.
    dialogs.saveDialogResults = {FileDialogResult{folder.Path("outline.svg"), 1}};
    dialogs.answers = {MessageAnswer::No};
    dialogs.messages.clear();
    const size_t producedBefore = produced();
    win.Document().DrawingObjects.push_back(testing::MakeShapeTooLargeToHold());
    // A copy kept to prove the refused command changed no object.
    const DrawingObjectList objects = win.Document().DrawingObjects;

    win.RunCommand(key);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, kShapeBeyondRegions);
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(produced(), producedBefore);
    EXPECT_EQ(win.Document().DrawingObjects, objects);

    // Undo takes the offending object away and the same command goes through.
    win.KeyDown('Z', kCtrl);
    ASSERT_EQ(win.Document().DrawingObjects.size(), 1u);
    win.RunCommand(key);
    EXPECT_EQ(produced(), producedBefore + 1);
    // Across both runs only the one warning from the refused run may appear.
    EXPECT_EQ(std::count_if(dialogs.messages.begin(), dialogs.messages.end(),
                            [](const MessageRequest& shown) { return shown.text == kShapeBeyondRegions; }),
              1);
  }
}

TEST_F(MainWinTest, EscapeCancelsTheGestureUnderWay) {
  Click(10, 10);
  EXPECT_TRUE(win.Tools().DrawingInProgress);
  // 27 is the Escape key code. It ends the gesture that the first click started and adds no
  // object.
  win.KeyDown(27, KeyModifiers::None);
  EXPECT_FALSE(win.Tools().DrawingInProgress);
  EXPECT_TRUE(win.Document().DrawingObjects.empty());
}

// An unknown command key is not ignored: it shows an error box titled "Morvane".
TEST_F(MainWinTest, AnUnknownKeyIsReported) {
  win.RunCommand("Frobnicate");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Unknown Command: Frobnicate");
  EXPECT_EQ(dialogs.messages[0].title, "Morvane");
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
}

// Saving clears the asterisk from the caption and fills the first recent-file entry. Open reads
// the file back with an empty undo history, and History1 reopens the same path after New.
TEST_F(MainWinTest, SavedShapesReopenFromTheOpenDialogAndTheRecentFiles) {
  DrawRectangle(10, 10, 40, 30);
  dialogs.saveDialogResults.push_back(FileDialogResult{folder.Path("box.dat"), NumberOfFileKind(FileKind::DataFile)});
  win.RunCommand("Save");
  EXPECT_TRUE(win.Document().Saved);
  EXPECT_EQ(view.caption, "box.dat - Morvane");
  EXPECT_EQ(win.Bar().Caption("History1"), "&1 box.dat");
  EXPECT_TRUE(win.Bar().Visible("History1"));

  win.RunCommand("New");
  EXPECT_TRUE(win.Document().DrawingObjects.empty());
  EXPECT_EQ(view.caption, "Untitled - Morvane");

  dialogs.openDialogResults.push_back(FileDialogResult{folder.Path("box.dat"), 2});
  win.RunCommand("Open");
  ASSERT_EQ(dialogs.openDialogs.size(), 1u);
  EXPECT_EQ(dialogs.openDialogs[0].title, "Open Form");
  EXPECT_EQ(dialogs.openDialogs[0].flags, 2101252);
  EXPECT_EQ(win.Document().DrawingObjects.size(), 1u);
  EXPECT_FALSE(win.Bar().Enabled("Undo"));
  EXPECT_FALSE(win.Bar().Enabled("Redo"));

  win.RunCommand("New");
  win.RunCommand("History1");
  EXPECT_EQ(win.Document().DrawingObjects.size(), 1u);
  EXPECT_EQ(win.Document().CurrentFile, folder.Path("box.dat"));
}

TEST_F(MainWinTest, ModifyWritesTheShapeIntoTheChosenForm) {
  DrawRectangle(10, 10, 40, 30);
  dialogs.saveDialogResults.push_back(FileDialogResult{folder.Path("a.frm"), NumberOfFileKind(FileKind::VisualBasic5)});
  win.RunCommand("Save");
  win.RunCommand("New");
  DrawRectangle(50, 50, 90, 80);
  dialogs.openDialogResults.push_back(FileDialogResult{folder.Path("a.frm"), 1});
  dialogs.answers.push_back(MessageAnswer::Yes);  // replace the region information
  // Modify writes the current shape into the existing form once the user answers Yes to replacing
  // its region information.
  win.RunCommand("Modify");
  ASSERT_EQ(dialogs.openDialogs.size(), 1u);
  EXPECT_EQ(dialogs.openDialogs[0].title, "Modify Form");

  dialogs.openDialogResults.push_back(FileDialogResult{folder.Path("a.frm"), 1});
  win.RunCommand("Open");
  // Reopening gives the second rectangle (Left 50), so Modify replaced the first one rather than
  // adding to it.
  ASSERT_EQ(win.Document().DrawingObjects.size(), 1u);
  EXPECT_EQ(win.Document().DrawingObjects[0]->Left, 50);
}

// In outline mode the edge pixel (10,10) is painted while the interior pixel (20,20) shows the
// background.
TEST_F(MainWinTest, OutlinedShapesRepaintOnlyTheBoundary) {
  DrawRectangle(10, 10, 40, 30);
  win.RunCommand("OutlinedShapes");
  EXPECT_TRUE(win.Bar().Checked("OutlinedShapes"));
  EXPECT_FALSE(win.Bar().Checked("FilledShapes"));
  EXPECT_EQ(win.Area().PersistentImage.Pixel(10, 10), 255u);
  EXPECT_EQ(win.Area().PersistentImage.Pixel(20, 20), kButtonFaceColour);
}

// An empty store gives the defaults checked below, a grey grid, Visual Basic 5 files and zoom
// factor 2.
TEST_F(MainWinTest, AFirstRunStartsWithTheDefaultsAndTheRectangleAndOr) {
  MemorySettingsStore store;
  win.Load(store, {});
  EXPECT_TRUE(win.Bar().Checked("TwoClick"));
  EXPECT_TRUE(win.Bar().Checked("PolyAlternate"));
  EXPECT_TRUE(win.Bar().Checked("CenterCircles"));
  EXPECT_TRUE(win.Bar().Checked("FilledShapes"));
  EXPECT_TRUE(win.Bar().Checked("Rectangle"));
  EXPECT_TRUE(win.Bar().Checked("OR"));
  EXPECT_EQ(win.Display().ShapeColour, 255u);
  EXPECT_EQ(win.Display().GridColour, 8421504u);
  EXPECT_EQ(win.Document().FileKind, FileKind::VisualBasic5);
  EXPECT_EQ(win.Zoom().Factor(), 2);
  // Start-up is over: a resize repaints.
  const int changes = view.areaChanges;
  win.ResizeDrawingArea(300, 150);
  EXPECT_GT(view.areaChanges, changes);
  // Two thirds of a 1920x1080 screen (at 15 twips a pixel), centred.
  EXPECT_EQ(win.Settings().MainPlacement, (WindowPlacement{4800, 2700, 19200, 10800}));
  EXPECT_TRUE(dialogs.messages.empty());
  // The window shows, then the tip of the day.
  EXPECT_EQ(view.windowShows, 1);
  // Start-up records one tip window with false; the TipOfDay command then records true.
  EXPECT_EQ(view.tipWindows, std::vector<bool>{false});
  win.RunCommand("TipOfDay");
  EXPECT_EQ(view.tipWindows, (std::vector<bool>{false, true}));
}

TEST_F(MainWinTest, StoredPreferencesAndAFileOnTheCommandLineAreApplied) {
  MemorySettingsStore store;
  store.WriteSetting("Settings", "PolygonFill", "Winding");
  store.WriteSetting("Settings", "DrawMode", "ClickDrag");
  store.WriteSetting("Settings", "DefSaveVer", "3");
  folder.Write("start shape.cpp", "//!Shaped Form Region Definition\r\n//!0,20,10,110,70,0,0,1\r\n");
  // The file name arrives split around a space, with a switch in between. The editor skips
  // "/NoTipWindow" and rejoins the other pieces into "start shape.cpp", whose one line of region
  // data gives one object.
  win.Load(store, {folder.Path("start"), "/NoTipWindow", "shape.cpp"});
  EXPECT_TRUE(win.Bar().Checked("PolyWinding"));
  EXPECT_FALSE(win.Bar().Checked("PolyAlternate"));
  EXPECT_TRUE(win.Bar().Checked("ClickDrag"));
  EXPECT_EQ(win.Document().DrawingObjects.size(), 1u);
  EXPECT_EQ(win.Document().FileKind, FileKind::Cpp);
  EXPECT_EQ(view.caption, "start shape.cpp - Morvane");
  EXPECT_EQ(win.Bar().Caption("History1"), "&1 start shape.cpp");
  EXPECT_TRUE(view.tipWindows.empty());
}

// The zoom window is shown on load. It is hidden on deactivation and shown on activation, and
// ShowZoom turns it off, so the next activation records false again, giving five entries in all.
TEST_F(MainWinTest, TheZoomWindowFollowsItsToolAndTheEditorsActivation) {
  MemorySettingsStore store;
  win.Load(store, {"/NoTipWindow"});
  EXPECT_EQ(view.zoomWindowVisible, std::vector<bool>{true});
  win.Deactivated();
  win.Activated();
  win.RunCommand("ShowZoom");
  EXPECT_FALSE(win.Bar().Checked("ShowZoom"));
  win.Activated();
  EXPECT_EQ(view.zoomWindowVisible, (std::vector<bool>{true, false, true, false, false}));
  // While the zoom window has the focus, leaving the editor keeps it.
  view.zoomWindowHasFocus = true;
  // With the focus in the zoom window, deactivation records nothing, so the count stays at five.
  win.Deactivated();
  EXPECT_EQ(view.zoomWindowVisible.size(), 5u);
  win.RunCommand("ZoomGrid");
  EXPECT_TRUE(win.Bar().Checked("ZoomGrid"));

  testing::RecordingMainWinView otherView;
  testing::HeadlessEditor otherEditor(testing::OverPorts(otherView, dialogs, events));
  MainWin& other = otherEditor.win;
  // With /NoZoomWindow this editor records no zoom window visibility at all, even through
  // activation and the ShowZoom command.
  other.Load(store, {"/NoZoomWindow", "/NoTipWindow"});
  other.Activated();
  other.RunCommand("ShowZoom");
  other.Deactivated();
  EXPECT_TRUE(otherView.zoomWindowVisible.empty());
}

TEST_F(MainWinTest, TipsSwitchedOffShowNoTipAtStartUp) {
  MemorySettingsStore store;
  // A stored "0" stops the tip window at start-up.
  store.WriteSetting("Settings", "ShowTips", "0");
  win.Load(store, {});
  EXPECT_TRUE(view.tipWindows.empty());
}

TEST_F(MainWinTest, CommandLineNamesThatOpenNothingAreReported) {
  MemorySettingsStore store;
  // An unknown switch is reported without an icon, in text that begins with the quoted argument.
  win.Load(store, {"/Foo"});
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::None);
  EXPECT_EQ(dialogs.messages[0].text.substr(0, 7), "'/Foo' ");

  testing::HeadlessEditor secondEditor(testing::OverPorts(view, dialogs, events));
  MainWin& second = secondEditor.win;
  // A file that does not exist gets a warning instead.
  second.Load(store, {"gone.frm"});
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].text, "\"gone.frm\" does not exist.");
  EXPECT_EQ(dialogs.messages[1].icon, MessageIcon::Warning);
}

// Cancel keeps the window open, and the setting is already in the store because it is written when
// it changes. No then closes without saving.
TEST_F(MainWinTest, ClosingAsksAboutUnsavedChangesAndWritesTheSettingsBack) {
  MemorySettingsStore store;
  win.Load(store, {});
  DrawRectangle(10, 10, 40, 30);
  win.RunCommand("OutlinedShapes");
  dialogs.answers = {MessageAnswer::Cancel};
  EXPECT_FALSE(win.QueryClose());
  EXPECT_EQ(dialogs.messages.back().text,
            "You have modified the current shape since you last saved it.  Do you want to save "
            "before exiting?");
  // Written when it changed, not only at close.
  EXPECT_EQ(store.ReadSetting("Settings", "FilledShapes", ""), "False");
  EXPECT_EQ(win.Document().DrawingObjects.size(), 1u);

  dialogs.answers = {MessageAnswer::No};
  EXPECT_TRUE(win.QueryClose());
  EXPECT_EQ(store.ReadSetting("Settings", "FilledShapes", ""), "False");
  EXPECT_EQ(store.ReadSetting("Settings", "DrawMode", ""), "TwoClick");

  // After "Reset all settings" nothing is written.
  MemorySettingsStore untouched;
  testing::HeadlessEditor resetEditor(testing::OverPorts(view, dialogs, events));
  MainWin& reset = resetEditor.win;
  reset.Load(untouched, {});
  // Setting the deleted flag, as a reset of all settings does, makes closing write nothing, so the
  // store stays empty.
  resetEditor.state.stored.deleted = true;
  EXPECT_TRUE(reset.QueryClose());
  EXPECT_EQ(untouched.Listing(), "");
}

TEST_F(MainWinTest, TheEmptyShapeAtStartUpHasNewsCaption) {
  MemorySettingsStore store;
  win.Load(store, {});
  EXPECT_EQ(view.caption, "Untitled - Morvane");
  win.RunCommand("New");
  EXPECT_EQ(view.caption, "Untitled - Morvane");
}

// The first Reset asks, is answered Yes and deletes the stored settings. The second finds them
// already deleted, so it only beeps and asks nothing.
TEST_F(MainWinTest, ASecondResetOfAllSettingsOnlyBeeps) {
  MemorySettingsStore store;
  win.Layout().SetFolder(folder.Path("layouts"));
  win.Load(store, {});
  dialogs.answers = {MessageAnswer::Yes};
  win.RunCommand("Reset");
  EXPECT_TRUE(editor.state.stored.deleted);
  EXPECT_EQ(view.beeps, 0);
  const size_t questions = dialogs.messages.size();
  win.RunCommand("Reset");
  EXPECT_EQ(view.beeps, 1);
  EXPECT_EQ(dialogs.messages.size(), questions);
}

// Closing saves the layout in the layout folder, and the next editor over the same folder restores
// the hidden band. A damaged Default.lyt gives one message and falls back to the built-in layout,
// with the band visible again.
TEST_F(MainWinTest, TheToolbarLayoutIsKeptBetweenRunsAndADamagedOneIsReplaced) {
  MemorySettingsStore store;
  win.Layout().SetFolder(folder.Path("layouts"));
  win.Load(store, {});
  win.Bar().SetBandVisible("Drawing Tools", false);
  EXPECT_TRUE(win.QueryClose());

  testing::HeadlessEditor nextEditor(testing::OverPorts(view, dialogs, events));
  MainWin& next = nextEditor.win;
  next.Layout().SetFolder(win.Layout().Folder());
  next.Load(store, {});
  EXPECT_FALSE(next.Bar().FindBand("Drawing Tools")->Visible);
  EXPECT_TRUE(dialogs.messages.empty());

  folder.Write("layouts/Default.lyt", "{ not a layout");
  testing::HeadlessEditor damagedEditor(testing::OverPorts(view, dialogs, events));
  MainWin& damaged = damagedEditor.win;
  damaged.Layout().SetFolder(win.Layout().Folder());
  damaged.Load(store, {});
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text.substr(0, 49), "The normal saved layout file could not be loaded.");
  EXPECT_TRUE(damaged.Bar().FindBand("Drawing Tools")->Visible);
}

// Clipped preview gives the area a window region equal to the shape's one rectangle and clears the
// persistent image, so (20,20) shows the background. Toggling it again removes the region and
// repaints the shape.
TEST_F(MainWinTest, ClippedPreviewHandsTheShapeToTheAreaAndBack) {
  DrawRectangle(10, 10, 40, 30);
  win.RunCommand("PreviewClipped");
  EXPECT_TRUE(win.Bar().Checked("PreviewClipped"));
  ASSERT_TRUE(win.Area().WindowRegion.has_value());
  EXPECT_EQ(win.Area().WindowRegion->Rectangles(), (std::vector<RegionRect>{{10, 10, 40, 30}}));
  EXPECT_EQ(win.Area().PersistentImage.Pixel(20, 20), kButtonFaceColour);
  win.RunCommand("PreviewClipped");
  EXPECT_FALSE(win.Area().WindowRegion.has_value());
  EXPECT_EQ(win.Area().PersistentImage.Pixel(20, 20), 255u);
}

// The factor is the combo index plus 2. The stored "3" selects index 3, and index 7 selects "1:9"
// and gives factor 9.
TEST_F(MainWinTest, TheZoomLevelComboAndTheBandsFollowTheirEvents) {
  MemorySettingsStore store;
  store.WriteSetting("Settings", "ZLevel", "3");
  win.Load(store, {});
  const Tool* combo = win.Bar().FindTool("ZLevel");
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->Items, (std::vector<std::string>{"1:2", "1:3", "1:4", "1:5", "1:6", "1:7",
                                                    "1:8", "1:9"}));
  EXPECT_EQ(combo->SelectedIndex, 3);
  win.Bar().SetSelectedIndex("ZLevel", 7);
  win.ZoomLevelChanged();
  EXPECT_EQ(win.Zoom().Factor(), 9);

  win.Bar().SetBandVisible("MenuBar", false);
  // The menu bar cannot stay closed: BandClosed makes it visible again.
  win.BandClosed("MenuBar");
  EXPECT_TRUE(win.Bar().FindBand("MenuBar")->Visible);

  // Only the current-object box takes numbers.
  win.Bar().SetText("ZLevel", "12");
  // A numeric text in any box other than the current-object box falls through as an unknown
  // command, while non-numeric text is ignored.
  win.ToolTextChanged("ZLevel");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Unknown Command: ZLevel");
  win.Bar().SetText("ZLevel", "abc");
  win.ToolTextChanged("ZLevel");
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(MainWinTest, ExitClosesTheWindow) {
  // Exit only asks the view to close; the close request is counted there.
  win.RunCommand("Exit");
  EXPECT_EQ(view.closeRequests, 1);
}

TEST_F(MainWinTest, HoveringAToolShowsItsDescription) {
  // Hovering shows the tool's description in the status bar, and leaving the tool clears it.
  win.ToolHover("FilledShapes");
  EXPECT_EQ(view.statusText, "Sets drawing filled shapes");
  win.ToolLeave();
  EXPECT_EQ(view.statusText, "");
}

}  // namespace
}  // namespace morvane
