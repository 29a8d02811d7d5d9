/*
 * Checks that QSettingsStore keeps values in an INI file at one path across separate store
 * objects. Each block opens a new store after the previous one has been destroyed, so every value
 * read in a later block was written by an earlier store. It also checks four other rules: a
 * missing key gives the caller's default, a stored empty text is not treated as missing, deleting
 * a section removes only that section's keys, and deleting all settings leaves the next store with
 * nothing.
 */
#include "shell/qt/qsettings_store.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace morvane {
namespace {

TEST(QSettingsStoreTest, ValuesSurviveReopeningAndDeletionsRemoveThem) {
  testing::TempFolder folder;
  const std::string path = folder.Path("Morvane.ini");
  {
    QSettingsStore store(path);
    EXPECT_EQ(store.ReadSetting("Settings", "Width", "missing"), "missing");
    store.WriteSetting("Settings", "Width", "19200");
    store.WriteSetting("Settings", "DrawMode", "ClickDrag");
    // The history path holds a comma, an ampersand, spaces and a non-ASCII letter, and each of
    // them must come back unchanged.
    store.WriteSetting("History", "1", "/home/ann/shapes/round, & round ä.frm");
    store.WriteSetting("Upgrade", "HelpMenu", "False");
    store.WriteSetting("Colours", "LineColour", "");
  }
  {
    QSettingsStore store(path);
    EXPECT_EQ(store.ReadSetting("Settings", "Width", ""), "19200");
    EXPECT_EQ(store.ReadSetting("Settings", "DrawMode", ""), "ClickDrag");
    EXPECT_EQ(store.ReadSetting("History", "1", ""), "/home/ann/shapes/round, & round ä.frm");
    // A stored empty text is not a missing key.
    EXPECT_EQ(store.ReadSetting("Colours", "LineColour", "0"), "");

    store.DeleteSection("Upgrade");
    // Deleting a section that was never written must do no harm: the Settings section is still
    // read back two lines later.
    store.DeleteSection("NoSuchSection");
    EXPECT_EQ(store.ReadSetting("Upgrade", "HelpMenu", "True"), "True");
    EXPECT_EQ(store.ReadSetting("Settings", "Width", ""), "19200");
  }
  {
    QSettingsStore store(path);
    // A fresh store still falls back to the default, so the section deletion reached the file and
    // not just the second store's view.
    EXPECT_EQ(store.ReadSetting("Upgrade", "HelpMenu", "True"), "True");
    store.DeleteAllSettings();
  }
  // After DeleteAllSettings, keys from every section fall back to the caller's default.
  QSettingsStore store(path);
  EXPECT_EQ(store.ReadSetting("Settings", "Width", "none"), "none");
  EXPECT_EQ(store.ReadSetting("History", "1", "none"), "none");
}

}  // namespace
}  // namespace morvane
