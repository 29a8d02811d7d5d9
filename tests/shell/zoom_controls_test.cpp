// The zoom window as the editor drives it: its placement kept in the
// settings, the moves over the drawing area it follows, its double click,
// and its visibility as the application comes and goes.
#include "shell/zoom_controls.h"

#include <gtest/gtest.h>

#include "shell/memory_settings_store.h"
#include "support/headless_editor.h"

namespace morvane {
namespace {

constexpr MouseButton kNone = MouseButton::None;

class ZoomControlsTest : public ::testing::Test {
 protected:
  testing::HeadlessEditor editor{testing::Unstarted()};
  MainWin& win = editor.win;
  testing::RecordingMainWinView& view = editor.view;
  testing::FakeUserDialogs& dialogs = editor.dialogs;
  testing::FakeEventPump& events = editor.events;
  MemorySettingsStore& store = editor.store;

  void Load(std::vector<std::string> arguments = {}) {
    arguments.push_back("/NoTipWindow");
    win.Load(store, arguments);
    win.ResizeDrawingArea(200, 100);
    view.screen.desktop = Raster(2000, 1200, 0x00FF00);
  }
  // A hover over the drawing area, the pointer on the screen at screenAt.
  void Hover(double x, double y, ScreenPoint screenAt = {700, 500}) {
    view.screen.pointer = screenAt;
    win.MouseMove({kNone, KeyModifiers::None, x, y});
  }
  const ZoomWindow& Window() { return win.Zoom().Window(); }
  std::string Readout() { return win.Bar().Caption("CoOrdinates"); }
};

TEST_F(ZoomControlsTest, ThePlacementIsReadInPixelsAndWrittenBackInTwips) {
  // By default beside the main window's right edge, half way down, 1000
  // twips square: the main window is two thirds of a 1920 x 1080 screen.
  Load();
  EXPECT_EQ(Window().Outer(), (ScreenRect{1567, 540, 67, 67}));
  EXPECT_EQ(Window().Wdth, 67);
  EXPECT_EQ(Window().Hght, 67);

  MemorySettingsStore stored;
  stored.WriteSetting("Settings", "ZWLeft", "3000");
  stored.WriteSetting("Settings", "ZWTop", "1500");
  stored.WriteSetting("Settings", "ZWWidth", "1500");
  stored.WriteSetting("Settings", "ZWHeight", "0");
  testing::HeadlessEditor otherEditor(testing::OverPorts(view, dialogs, events));
  MainWin& other = otherEditor.win;
  other.Load(stored, {"/NoTipWindow"});
  EXPECT_EQ(other.Zoom().Window().Outer(), (ScreenRect{200, 100, 100, 67}));

  // The window's own moves and sizes are what the close writes.
  other.Zoom().ZoomWindowResized({210, 120, 130, 90}, 122, 60);
  other.Zoom().ZoomWindowMoved(220, 130);
  EXPECT_EQ(other.Zoom().Window().Wdth, 122);
  EXPECT_EQ(other.Zoom().Window().Hght, 60);
  ASSERT_TRUE(other.QueryClose());
  EXPECT_EQ(stored.ReadSetting("Settings", "ZWLeft", ""), "3300");
  EXPECT_EQ(stored.ReadSetting("Settings", "ZWTop", ""), "1950");
  EXPECT_EQ(stored.ReadSetting("Settings", "ZWWidth", ""), "1950");
  EXPECT_EQ(stored.ReadSetting("Settings", "ZWHeight", ""), "1350");
}

TEST_F(ZoomControlsTest, WithoutTheZoomWindowNothingOfItIsReadShownOrWritten) {
  Load({"/NoZoomWindow"});
  Hover(50, 50);
  win.PointerLeftArea();
  win.Zoom().ApplicationDeactivated();
  win.Zoom().ApplicationActivated();
  // Numerical editing, which hides the zoom window, has none to hide.
  for (const double at : {10.0, 40.0}) {
    Hover(at, at);
    win.MouseDown({MouseButton::Left, KeyModifiers::None, at, at});
    win.MouseUp({MouseButton::Left, KeyModifiers::None, at, at});
  }
  win.RunCommand("EditMode");
  win.RunCommand("ModeSwap");
  ASSERT_TRUE(view.numericalEditorShown);
  EXPECT_TRUE(view.screen.reads.empty());
  EXPECT_EQ(view.zoomWindowChanges, 0);
  EXPECT_TRUE(view.zoomWindowVisible.empty());
  dialogs.answers = {MessageAnswer::No};
  ASSERT_TRUE(win.QueryClose());
  for (const char* key : {"ZWLeft", "ZWTop", "ZWWidth", "ZWHeight", "ZLevel"}) {
    EXPECT_FALSE(store.Contains("Settings", key)) << key;
  }
}

TEST_F(ZoomControlsTest, HoversMagnifyTheScreenAroundThePointerWhileShowZoomIsChecked) {
  Load();
  Hover(50, 50, {700, 500});
  ASSERT_EQ(view.screen.reads.size(), 1u);
  // 67 / 2 = 33.5 pixels, 16.75 to the left and above.
  EXPECT_EQ(view.screen.reads[0], (ScreenRect{683, 483, 34, 34}));
  EXPECT_EQ(Window().Image().Pixel(5, 5), 0x00FF00u);
  EXPECT_EQ(view.zoomWindowChanges, 1);

  win.RunCommand("ZoomGrid");
  Hover(51, 50);
  EXPECT_EQ(Window().Image().Pixel(2, 5), win.Display().GridColour);

  // Leaving the area clears the picture.
  Hover(-1, 50);
  EXPECT_EQ(Window().Image().Pixel(5, 5), kButtonFaceColour);

  win.RunCommand("ShowZoom");
  Hover(52, 50);
  EXPECT_EQ(view.screen.reads.size(), 2u);
  EXPECT_EQ(Readout(), "52,50");
}

TEST_F(ZoomControlsTest, FloatingBandsAndTheShownZoomWindowCountAsLeavingTheArea) {
  Load();
  view.screen.floatingBands = {{600, 400, 200, 30}};
  Hover(50, 50, {700, 410});
  EXPECT_EQ(Readout(), "");
  // On the band's edge the pointer is not inside it.
  Hover(50, 50, {600, 410});
  EXPECT_EQ(Readout(), "50,50");

  const ScreenRect zoom = Window().Outer();
  Hover(60, 50, {zoom.Left + 1, zoom.Top + 1});
  EXPECT_EQ(Readout(), "");
  Hover(60, 50, {zoom.Left, zoom.Top + 1});
  EXPECT_EQ(Readout(), "60,50");
  // A hidden zoom window covers nothing.
  win.RunCommand("ShowZoom");
  Hover(61, 50, {zoom.Left + 1, zoom.Top + 1});
  EXPECT_EQ(Readout(), "61,50");
}

TEST_F(ZoomControlsTest, ADoubleClickStepsTheZoomLevelAndThePointerOverItSaysSo) {
  store.WriteSetting("Settings", "ZLevel", "6");
  Load();
  win.Zoom().PointerOverZoomWindow();
  EXPECT_EQ(view.statusText, "Double click to change zoom level");

  Hover(50, 50);
  win.Zoom().ZoomWindowDoubleClicked();
  EXPECT_EQ(win.Zoom().Factor(), 9);
  EXPECT_EQ(win.Bar().FindTool("ZLevel")->SelectedIndex, 7);
  // The picture of the old factor goes.
  EXPECT_EQ(Window().Image().Pixel(5, 5), kButtonFaceColour);
  win.Zoom().ZoomWindowDoubleClicked();
  EXPECT_EQ(win.Zoom().Factor(), 2);
  EXPECT_EQ(win.Bar().FindTool("ZLevel")->SelectedIndex, 0);
  for (int click = 0; click < 6; ++click) win.Zoom().ZoomWindowDoubleClicked();
  EXPECT_EQ(win.Zoom().Factor(), 8);
}

TEST_F(ZoomControlsTest, TheApplicationsActivationHidesAndShowsTheZoomWindow) {
  Load();
  EXPECT_EQ(view.activationHookInstalls, 1);
  win.Zoom().ApplicationDeactivated();
  win.Zoom().ApplicationActivated();
  EXPECT_EQ(view.zoomWindowVisible, (std::vector<bool>{true, false, true}));
  // Leaving the editor while the zoom window is active still hides it.
  win.Zoom().ZoomWindowActivated(true);
  win.Zoom().ApplicationDeactivated();
  EXPECT_EQ(view.zoomWindowVisible.back(), false);
  win.RunCommand("ShowZoom");
  win.Zoom().ApplicationActivated();
  EXPECT_EQ(view.zoomWindowVisible.back(), false);

  EXPECT_EQ(view.activationHookRemovals, 0);
  ASSERT_TRUE(win.QueryClose());
  EXPECT_EQ(view.activationHookRemovals, 1);

  testing::RecordingMainWinView unhooked;
  testing::HeadlessEditor otherEditor(testing::OverPorts(unhooked, dialogs, events));
  MainWin& other = otherEditor.win;
  other.Load(store, {"/NoSubclassing", "/NoTipWindow"});
  EXPECT_EQ(unhooked.activationHookInstalls, 0);
}

}  // namespace
}  // namespace morvane
