#include "platform/qt/qsettings_store.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <filesystem>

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
    store.DeleteSection("NoSuchSection");
    EXPECT_EQ(store.ReadSetting("Upgrade", "HelpMenu", "True"), "True");
    EXPECT_EQ(store.ReadSetting("Settings", "Width", ""), "19200");
  }
  {
    QSettingsStore store(path);
    EXPECT_EQ(store.ReadSetting("Upgrade", "HelpMenu", "True"), "True");
    store.DeleteAllSettings();
  }
  QSettingsStore store(path);
  EXPECT_EQ(store.ReadSetting("Settings", "Width", "none"), "none");
  EXPECT_EQ(store.ReadSetting("History", "1", "none"), "none");
}

TEST(QSettingsStoreTest, TheUsersStoreIsTheApplicationsOwnFileAlone) {
  // Both scopes point into a test folder, so the real settings stay untouched.
  testing::TempFolder folder;
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, QString::fromStdString(folder.Path("user")));
    QSettings::setPath(format, QSettings::SystemScope,
                       QString::fromStdString(folder.Path("system")));
  }
  std::filesystem::create_directories(folder.Path("system/Morvane"));
  folder.Write("system/Morvane/Morvane.conf", "[Settings]\nZLevel=5\nWidth=100\n");
  {
    QSettingsStore store;
    store.WriteSetting("Settings", "Width", "19200");
    EXPECT_EQ(store.ReadSetting("Settings", "ZLevel", "none"), "none");
    store.DeleteAllSettings();
    EXPECT_EQ(store.ReadSetting("Settings", "Width", "none"), "none");
    store.WriteSetting("Settings", "Height", "10800");
  }
  EXPECT_EQ(folder.Read("user/Morvane/Morvane.conf"), "[Settings]\nHeight=10800\n");
}

}  // namespace
}  // namespace morvane
