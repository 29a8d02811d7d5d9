/*
 * Checks how the editor's settings are read from and written to a settings store, using
 * MemorySettingsStore and a fixed screen size for the defaults. Loading an empty store yields
 * first-run values placed from the screen, while saving and then loading returns the same
 * settings, each kept as text under a section and key. Texts that are empty, malformed or out of
 * range read as the default, and the zoom level and save kind are clamped. The upgrade-offer
 * answers and the confirmed reset, which empties the store and removes the layout files, are
 * checked through FakeUserDialogs and a temporary folder.
 */
#include "shell/editor_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/memory_settings_store.h"
#include "support/fake_user_dialogs.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

// A 1920 x 1080 screen at 15 twips a pixel.
constexpr ScreenSize kScreen = {28800, 16200};

TEST(EditorSettingsTest, AnEmptyStoreGivesTheFirstRunValues) {
  MemorySettingsStore store;
  const EditorSettings settings = LoadEditorSettings(store, kScreen);

  // The main window defaults to two thirds of the screen, centred: 28800 * 2 / 3 = 19200 wide,
  // (28800 - 19200) / 2 = 4800 in, and likewise 10800 high and 2700 down.
  const WindowPlacement twoThirdsCentred = {4800, 2700, 19200, 10800};
  EXPECT_EQ(settings.MainPlacement, twoThirdsCentred);
  EXPECT_EQ(settings.MainWindowState, WindowState::Normal);
  EXPECT_EQ(settings.Drawing.Style, DrawingStyle::TwoClick);
  EXPECT_EQ(settings.Drawing.PolygonFill, FillMode::Alternate);
  EXPECT_TRUE(settings.Drawing.CenterCircles);
  EXPECT_TRUE(settings.Display.FilledShapes);
  EXPECT_EQ(settings.FileKind, 1);
  EXPECT_EQ(settings.Display.ShapeColour, 255u);
  EXPECT_EQ(settings.Drawing.LineColour, 0u);
  EXPECT_EQ(settings.HighlightColour, 65280u);
  EXPECT_EQ(settings.Display.GridColour, 8421504u);
  EXPECT_EQ(settings.ZoomLevel, 0);
  // Half-way down the main window, 500 twips in from its right edge.
  EXPECT_EQ(settings.ZoomPlacement,
            (WindowPlacement{4800 + 19200 - 500, 2700 + 10800 / 2, 1000, 1000}));
  EXPECT_TRUE(settings.ShowTips);
  EXPECT_EQ(settings.TipNumber, 1);
  EXPECT_TRUE(settings.AutoTryAgain);
  EXPECT_FALSE(settings.UseOriginalTrace);
  // The tracer window takes the same default placement as the main window.
  EXPECT_EQ(settings.TracerPlacement, twoThirdsCentred);
  EXPECT_EQ(settings.TracerWindowState, WindowState::Normal);
}

TEST(EditorSettingsTest, DefaultPlacementDividesWholeTwips) {
  // Whole-twip division truncates: 1001 * 2 / 3 = 667 and 1000 * 2 / 3 = 666, so both offsets are
  // (1001 - 667) / 2 = (1000 - 666) / 2 = 167.
  const WindowPlacement odd = DefaultWindowPlacement({1001, 1000});
  EXPECT_EQ(odd, (WindowPlacement{167, 167, 667, 666}));
  // The position centres the size that was read, not the default one.
  MemorySettingsStore store;
  // Only Width is stored, so the height stays the default.
  store.WriteSetting("Settings", "Width", "10000");
  EditorSettings settings;
  LoadMainWindowSettings(store, kScreen, settings);
  // (28800 - 10000) / 2 = 9400, which centres the stored width rather than the 19200 default.
  EXPECT_EQ(settings.MainPlacement.Left, (28800 - 10000) / 2);
}

// Values chosen away from the first-run ones, including a negative Left, an odd height and colours
// at both ends of the range.
EditorSettings UnusualSettings() {
  EditorSettings settings;
  settings.MainPlacement = {-120, 45, 9000, 7005};
  settings.MainWindowState = WindowState::Minimised;
  settings.Drawing.Style = DrawingStyle::ClickDrag;
  settings.Drawing.PolygonFill = FillMode::Winding;
  settings.Drawing.CenterCircles = false;
  settings.Display.FilledShapes = false;
  settings.FileKind = 4;
  settings.Display.ShapeColour = 0x123456;
  settings.Drawing.LineColour = 0xFFFFFF;
  settings.HighlightColour = 1;
  settings.Display.GridColour = 0;
  settings.ZoomPlacement = {300, 600, 2000, 1500};
  settings.ZoomLevel = 7;
  settings.ShowTips = false;
  settings.TipNumber = 14;
  settings.AutoTryAgain = false;
  settings.UseOriginalTrace = true;
  settings.UseExactTrace = true;
  settings.TracerPlacement = {15, 30, 6000, 4500};
  settings.TracerWindowState = WindowState::Maximised;
  return settings;
}

TEST(EditorSettingsTest, WrittenSettingsReadBackAndAreStoredAsPlainText) {
  EditorSettings settings = UnusualSettings();
  MemorySettingsStore store;
  // Normal states here let the placements be stored and read back as set.
  settings.MainWindowState = WindowState::Normal;
  settings.TracerWindowState = WindowState::Normal;
  SaveMainWindowSettings(store, settings, ZoomWindowUse::Enabled);
  SaveTipSettings(store, settings);
  SaveTracerSettings(store, settings);

  // Loading must reproduce the saved settings exactly.
  EXPECT_EQ(LoadEditorSettings(store, kScreen), settings);
  // The listing is ordered by section and key. ShapeColour 0x123456 is stored as
  // BackColour=1193046, some flags are written as True or False and others as 0, and the Normal
  // window state is written as 0.
  EXPECT_EQ(store.Listing(),
            "Colours/BackColour=1193046\n"
            "Colours/GridColour=0\n"
            "Colours/HighlightColour=1\n"
            "Colours/LineColour=16777215\n"
            "Settings/AutoTryAgain=0\n"
            "Settings/CenterCircles=False\n"
            "Settings/DefSaveVer=4\n"
            "Settings/DrawMode=ClickDrag\n"
            "Settings/EHeight=4500\n"
            "Settings/ELeft=15\n"
            "Settings/ETop=30\n"
            "Settings/EWidth=6000\n"
            "Settings/EWindowState=0\n"
            "Settings/FilledShapes=False\n"
            "Settings/Height=7005\n"
            "Settings/Left=-120\n"
            "Settings/PolygonFill=Winding\n"
            "Settings/ShowTips=0\n"
            "Settings/TipNumber=14\n"
            "Settings/Top=45\n"
            "Settings/UseExactTrace=True\n"
            "Settings/UseOriginalTrace=True\n"
            "Settings/Width=9000\n"
            "Settings/WindowState=0\n"
            "Settings/ZLevel=7\n"
            "Settings/ZWHeight=1500\n"
            "Settings/ZWLeft=300\n"
            "Settings/ZWTop=600\n"
            "Settings/ZWWidth=2000\n");
}

TEST(EditorSettingsTest, AWindowOutOfItsNormalStateKeepsItsStoredPlacement) {
  MemorySettingsStore store;
  EditorSettings stored = UnusualSettings();
  stored.MainWindowState = WindowState::Normal;
  stored.TracerWindowState = WindowState::Normal;
  SaveMainWindowSettings(store, stored, ZoomWindowUse::Enabled);
  SaveTracerSettings(store, stored);

  // This save gives full-screen placements, which must not overwrite the ones stored in the Normal
  // state.
  EditorSettings maximised = stored;
  maximised.MainPlacement = {0, 0, 28800, 16200};
  maximised.MainWindowState = WindowState::Maximised;
  maximised.TracerPlacement = {0, 0, 28800, 16200};
  maximised.TracerWindowState = WindowState::Minimised;
  SaveMainWindowSettings(store, maximised, ZoomWindowUse::Enabled);
  SaveTracerSettings(store, maximised);

  const EditorSettings loaded = LoadEditorSettings(store, kScreen);
  // The new states are kept, while the placements stay those saved in the Normal state.
  EXPECT_EQ(loaded.MainWindowState, WindowState::Maximised);
  EXPECT_EQ(loaded.MainPlacement, stored.MainPlacement);
  EXPECT_EQ(loaded.TracerWindowState, WindowState::Minimised);
  EXPECT_EQ(loaded.TracerPlacement, stored.TracerPlacement);
}

TEST(EditorSettingsTest, WithoutTheZoomWindowItsSettingsAreLeftAlone) {
  MemorySettingsStore store;
  // A zoom level already in the store.
  store.WriteSetting("Settings", "ZLevel", "3");
  // With the zoom window disabled, its level and placement are neither written nor removed.
  SaveMainWindowSettings(store, UnusualSettings(), ZoomWindowUse::Disabled);
  EXPECT_EQ(store.ReadSetting("Settings", "ZLevel", ""), "3");
  for (const char* key : {"ZWTop", "ZWLeft", "ZWWidth", "ZWHeight"}) {
    EXPECT_FALSE(store.Contains("Settings", key)) << key;
  }
}

// One stored text: its section, its key and the raw text.
struct StoredCase {
  const char* section;
  const char* key;
  const char* text;
};

// Texts that are empty or do not convert read as if the key were missing.
TEST(EditorSettingsTest, EmptyOrMalformedTextsGiveTheDefaults) {
  // Also includes texts that parse but are refused: window states 3 and -1, ShowTips 2, zero zoom
  // placement values, and colours below 0 or above 16777215.
  const StoredCase cases[] = {
      {"Settings", "Width", ""},          {"Settings", "Width", "12,5"},
      {"Settings", "Height", "tall"},     {"Settings", "Left", "1e99"},
      {"Settings", "Top", "nan"},         {"Settings", "WindowState", "3"},
      {"Settings", "WindowState", "-1"},  {"Settings", "DrawMode", ""},
      {"Settings", "PolygonFill", ""},    {"Settings", "CenterCircles", "yes"},
      {"Settings", "FilledShapes", ""},   {"Settings", "DefSaveVer", "x"},
      {"Settings", "ZLevel", ""},         {"Settings", "ShowTips", ""},
      {"Settings", "ShowTips", "2"},      {"Settings", "TipNumber", "first"},
      {"Settings", "AutoTryAgain", "on"}, {"Settings", "UseOriginalTrace", "maybe"},
      {"Settings", "EWidth", "-"},        {"Settings", "EWindowState", "2.6"},
      {"Settings", "ZWTop", "0"},         {"Settings", "ZWLeft", "0"},
      {"Settings", "ZWWidth", "0.0"},     {"Settings", "ZWHeight", ""},
      {"Colours", "BackColour", "-1"},    {"Colours", "LineColour", "16777216"},
      {"Colours", "HighlightColour", ""}, {"Colours", "GridColour", "&H808080"},
  };
  // The first-run values, read once to compare against.
  const EditorSettings defaults = LoadEditorSettings(MemorySettingsStore(), kScreen);
  for (const StoredCase& stored : cases) {
    // A fresh store for each case, so each text is judged alone.
    MemorySettingsStore store;
    store.WriteSetting(stored.section, stored.key, stored.text);
    EXPECT_EQ(LoadEditorSettings(store, kScreen), defaults)
        << stored.section << "/" << stored.key << "=\"" << stored.text << "\"";
  }
}

TEST(EditorSettingsTest, TextsConvertLikeThePlatformsConversions) {
  MemorySettingsStore store;
  store.WriteSetting("Settings", "Width", "12000.6");  // placements round to whole twips
  // Surrounding spaces are ignored.
  store.WriteSetting("Settings", "Height", " 9000 ");
  store.WriteSetting("Settings", "DrawMode", "twoclick");  // only the exact text is TwoClick
  // "Anything" reads as Winding, not as the default Alternate.
  store.WriteSetting("Settings", "PolygonFill", "Anything");
  // "false" in lower case and "0" read as false, and "-1" reads as true.
  store.WriteSetting("Settings", "CenterCircles", "false");
  store.WriteSetting("Settings", "FilledShapes", "0");
  store.WriteSetting("Settings", "UseOriginalTrace", "-1");
  // A negative zoom left is kept, unlike the zero values refused above.
  store.WriteSetting("Settings", "ZWLeft", "-300");
  const EditorSettings settings = LoadEditorSettings(store, kScreen);
  EXPECT_EQ(settings.MainPlacement.Width, 12001);
  EXPECT_EQ(settings.MainPlacement.Height, 9000);
  EXPECT_EQ(settings.Drawing.Style, DrawingStyle::ClickDrag);
  EXPECT_EQ(settings.Drawing.PolygonFill, FillMode::Winding);
  EXPECT_FALSE(settings.Drawing.CenterCircles);
  EXPECT_FALSE(settings.Display.FilledShapes);
  EXPECT_TRUE(settings.UseOriginalTrace);
  EXPECT_EQ(settings.ZoomPlacement.Left, -300);
}

TEST(EditorSettingsTest, ZoomLevelAndSaveKindAreClampedToTheirRanges) {
  const struct {
    const char* zoomLevel;
    const char* saveKind;
    int16_t expectedZoomLevel;
    int32_t expectedFileKind;
  } cases[] = {
      {"-3", "0", 0, 1}, {"12", "9", 7, 5}, {"5", "3", 5, 3}, {"2147483647", "-2147483648", 7, 1}};
  for (const auto& stored : cases) {
    MemorySettingsStore store;
    store.WriteSetting("Settings", "ZLevel", stored.zoomLevel);
    store.WriteSetting("Settings", "DefSaveVer", stored.saveKind);
    EditorSettings settings;
    LoadMainWindowSettings(store, kScreen, settings);
    EXPECT_EQ(settings.ZoomLevel, stored.expectedZoomLevel) << stored.zoomLevel;
    EXPECT_EQ(settings.FileKind, stored.expectedFileKind) << stored.saveKind;
  }
}

TEST(EditorSettingsTest, UpgradeOffersStandUntilDeclinedAndComeBackWhenForgotten) {
  MemorySettingsStore store;
  // An unreadable answer still counts as offered.
  store.WriteSetting("Upgrade", "Toolbar", "not a Boolean");
  // A key in another section, to show that forgetting touches only the upgrade section.
  store.WriteSetting("Settings", "ZLevel", "4");
  // Declining stores the text False under that key.
  DeclineUpgrade(store, "HelpMenu");
  for (std::string_view key : kUpgradeKeys) {
    EXPECT_EQ(ReadUpgradeOffered(store, key), key != "HelpMenu") << key;
  }
  EXPECT_EQ(store.ReadSetting("Upgrade", "HelpMenu", ""), "False");

  // Forgetting removes the whole upgrade section, so HelpMenu is offered again and only the
  // Settings key remains.
  ForgetUpgradeAnswers(store);
  EXPECT_TRUE(ReadUpgradeOffered(store, "HelpMenu"));
  EXPECT_EQ(store.Listing(), "Settings/ZLevel=4\n");
  ForgetUpgradeAnswers(store);  // a missing section is no error
}

class ResetAllSettingsTest : public ::testing::Test {
 protected:
  // Fills the store with main-window settings and one upgrade answer, and the folder with layout
  // files named in mixed case plus two other files.
  ResetAllSettingsTest() {
    SaveMainWindowSettings(store, UnusualSettings(), ZoomWindowUse::Enabled);
    DeclineUpgrade(store, "EditBar");
    for (const char* name : {"Default.lyt", "EDefault.lyt", "Mine.LYT", "notes.txt", "lyt"}) {
      folder.Write(name, "layout");
    }
  }

  // Runs the reset over the fixture's store, dialogs and folder; deleteSettings is passed by
  // reference and read afterwards.
  ResetOutcome Reset() { return ResetAllSettings(store, dialogs, folder.Path(""), deleteSettings); }

  MemorySettingsStore store;
  testing::FakeUserDialogs dialogs;
  testing::TempFolder folder;
  bool deleteSettings = false;
};

TEST_F(ResetAllSettingsTest, NoKeepsEverything) {
  // A single No answers the question checked below.
  dialogs.answers = {MessageAnswer::No};
  const std::string before = store.Listing();
  EXPECT_EQ(Reset(), ResetOutcome::Declined);
  EXPECT_EQ(store.Listing(), before);
  // The folder listing is ordered by name, and all five files remain.
  EXPECT_EQ(folder.Listing(), "Default.lyt EDefault.lyt Mine.LYT lyt notes.txt");
  EXPECT_FALSE(deleteSettings);

  ASSERT_EQ(dialogs.messages.size(), 1u);
  const MessageRequest& question = dialogs.messages[0];
  EXPECT_EQ(question.text, "This will remove all Morvane settings from the registry.  Continue?");
  EXPECT_EQ(question.title, "Are you sure?");
  EXPECT_EQ(question.icon, MessageIcon::Warning);
  EXPECT_EQ(question.buttons, MessageButtons::YesNo);
  // The default is the second of the Yes/No buttons.
  EXPECT_EQ(question.defaultButton, 2);
}

TEST_F(ResetAllSettingsTest, YesRemovesSettingsAndLayoutsOnceAndTheNextStartIsAFirstRun) {
  dialogs.answers = {MessageAnswer::Yes};
  EXPECT_EQ(Reset(), ResetOutcome::Reset);
  EXPECT_TRUE(deleteSettings);
  EXPECT_EQ(store.Listing(), "");
  // Each file with the .lyt extension goes, whatever its case, while "lyt" with no dot and
  // notes.txt stay.
  EXPECT_EQ(folder.Listing(), "lyt notes.txt");
  // The emptied store now loads the same values as a store never written.
  EXPECT_EQ(LoadEditorSettings(store, kScreen), LoadEditorSettings(MemorySettingsStore(), kScreen));

  // A second reset in the same run asks nothing: the caller only beeps.
  EXPECT_EQ(Reset(), ResetOutcome::AlreadyReset);
  // The count stays at one, the question from the first call.
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST(ResetAllSettingsFailureTest, AMissingLayoutFolderStillCountsAsReset) {
  MemorySettingsStore store;
  store.WriteSetting("Settings", "ZLevel", "4");
  testing::FakeUserDialogs dialogs;
  dialogs.answers = {MessageAnswer::Yes};
  bool deleteSettings = false;
  // The layout folder does not exist, yet the reset succeeds, sets deleteSettings and empties the
  // store.
  EXPECT_EQ(ResetAllSettings(store, dialogs, "/nonexistent/morvane/layouts", deleteSettings),
            ResetOutcome::Reset);
  EXPECT_TRUE(deleteSettings);
  EXPECT_EQ(store.Listing(), "");
}

}  // namespace
}  // namespace morvane
