#include "platform/qt/qsettings_store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QSettings>
#include <QString>
#include <filesystem>
#include <string>

#include "support/file_size_limit.h"
#include "support/read_only_folder.h"
#include "support/temp_folder.h"
#include "support/not_regular_files.h"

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

// A folder that takes no file and a full file system: the failure is told,
// and the old settings file stays as it was, with nothing beside it.
TEST(QSettingsStoreTest, ASettingsFileThatCannotBeReplacedIsToldAndKept) {
  for (bool readOnly : {true, false}) {
    SCOPED_TRACE(readOnly ? "read-only folder" : "full file system");
    testing::TempFolder folder;
    const std::string path = folder.Path("Morvane.ini");
    const std::string old = "[Settings]\nWidth=100\n";
    folder.Write("Morvane.ini", old);
    Status flushed = Status::Ok();
    {
      QSettingsStore store(path);
      store.WriteSetting("Settings", "Width", "19200");
      store.WriteSetting("Settings", "DrawMode", "ClickDrag");
      if (readOnly) {
        testing::ReadOnlyFolder refusing(folder.Path(""));
        flushed = store.Flush();
      } else {
        testing::FileSizeLimit full(8);
        flushed = store.Flush();
      }
      ASSERT_FALSE(flushed);
      EXPECT_EQ(flushed.message(),
                "Unable to write " + path + ": the settings could not be saved there.");
      EXPECT_EQ(folder.Read("Morvane.ini"), old);
      EXPECT_EQ(folder.Listing(), "Morvane.ini");
    }
    // Once the disk takes files again, the settings are kept.
    QSettingsStore store(path);
    EXPECT_EQ(store.ReadSetting("Settings", "Width", ""), "19200");
  }
}

// QSettings opens its file the blocking way: a pipe at its name kept the
// editor from starting. What is not a regular file is neither read nor
// replaced; the session keeps its settings, and closing says they were
// not saved.
TEST(QSettingsStoreTest, ASettingsFileThatIsNotARegularFileIsLeftAlone) {
  testing::TempFolder folder;
  const testing::NotRegularFiles notFiles(folder, ".ini");
  for (const auto& c : notFiles.Entries()) {
    {
      QSettingsStore store(c.path);
      EXPECT_EQ(store.ReadSetting("Settings", "Width", "none"), "none");
      store.WriteSetting("Settings", "Width", "19200");
      EXPECT_EQ(store.ReadSetting("Settings", "Width", "none"), "19200");
      Status flushed = store.Flush();
      ASSERT_FALSE(flushed) << c.path;
      EXPECT_EQ(flushed.message(), "Unable to read " + c.path + ": " + c.reason +
                                       ". The settings were not saved.");
    }
    struct stat info {};
    ASSERT_EQ(::stat(c.path.c_str(), &info), 0);
    EXPECT_FALSE(S_ISREG(info.st_mode)) << c.path;
  }
  EXPECT_EQ(folder.Listing(), "folder.ini pipe.ini");
}

}  // namespace
}  // namespace morvane
