// A real editor process is killed after a change; the next editor started
// over the same recovery folder offers its shape back, and the settings the
// killed editor changed are in its settings file.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/qt/qsettings_store.h"
#include "shapefiles/data_file.h"
#include "shell/memory_settings_store.h"
#include "support/fake_delay_timer.h"
#include "support/file_io.h"
#include "support/headless_editor.h"
#include "support/recovery_files.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

const std::string kShapeFile = std::string(MORVANE_TEST_DATA) + "/shapefiles/shape.dat";

// A recovery file with a copy in it: the file made ready for the first
// copy stays empty until the copy replaces it.
bool HoldsCopy(const std::string& folder) {
  const std::vector<std::string> files = testing::RecoveryFilesIn(folder);
  std::error_code error;
  return std::ranges::any_of(files, [&error](const std::string& file) {
    return std::filesystem::file_size(file, error) > 0 && !error;
  });
}

// Waits, letting no events run, until folder holds a recovery copy.
bool WaitForRecoveryFile(const std::string& folder, int timeoutMilliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!HoldsCopy(folder)) {
    if (clock.elapsed() > timeoutMilliseconds) return false;
    QThread::msleep(50);
  }
  return true;
}

// Runs the recovering editor over folder and settings until it has
// written its recovery copy, then kills it; empty when all went well.
std::string RunEditorUntilKilled(const std::string& folder, const std::string& settings,
                                 const QStringList& more) {
  QProcess editor;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  editor.setProcessEnvironment(environment);
  editor.start(MORVANE_RECOVERING_EDITOR_PATH,
               QStringList{QString::fromStdString(folder), QString::fromStdString(settings),
                           QString::fromStdString(kShapeFile)} +
                   more);
  if (!editor.waitForStarted(10000)) return "the editor did not start";
  const bool written = WaitForRecoveryFile(folder, 20000);
  editor.kill();
  editor.waitForFinished(10000);
  if (!written) return "no recovery copy: " + editor.readAllStandardError().toStdString();
  return "";
}

// An editor started after the crash, answering Yes to the restore question.
struct NextEditor : testing::HeadlessEditor {
  explicit NextEditor(const std::string& folder)
      : HeadlessEditor(testing::EditorOptions().Unsized().RecoveryFolder(folder).Answers(
            {MessageAnswer::Yes})) {}
};

TEST(CrashRecoveryEndToEndTest, AKilledEditorsShapeIsRestoredOnTheNextStart) {
  testing::TempFolder temp;
  const std::string folder = temp.Path("recovery");
  ASSERT_EQ(RunEditorUntilKilled(folder, temp.Path("settings.ini"), {}), "");

  NextEditor next(folder);
  ASSERT_EQ(next.dialogs.messages.size(), 1u);
  EXPECT_EQ(next.dialogs.messages[0].text, kRestoreQuestion);
  const Expected<std::string> opened = ReadWholeFile(kShapeFile);
  ASSERT_TRUE(opened);
  const Expected<DrawingObjectList> fileObjects = ReadDataFile(*opened, kShapeFile);
  ASSERT_TRUE(fileObjects);
  const ShapeDocument& document = next.win.Document();
  // The file's objects and the rectangle drawn onto them.
  ASSERT_EQ(document.DrawingObjects.size(), fileObjects->size() + 1);
  const DrawingObject& drawn = *document.DrawingObjects.back();
  EXPECT_EQ(drawn.ObjectType, ObjectType::Rectangle);
  EXPECT_EQ(drawn.Left, 5);
  EXPECT_EQ(drawn.Bottom, 25);
  EXPECT_FALSE(document.Saved);
  EXPECT_EQ(document.CurrentFile, kShapeFile);
  EXPECT_EQ(document.FileKind, FileKind::DataFile);
  EXPECT_EQ(next.view.caption, "*shape.dat - Morvane");
}

// Open, New, draw, killed: the shape belonged to no file, and the settings
// changed before the kill were written as they changed.
TEST(CrashRecoveryEndToEndTest, AShapeBegunWithNewComesBackUntitledWithItsSessionsSettings) {
  testing::TempFolder temp;
  const std::string folder = temp.Path("recovery");
  const std::string settings = temp.Path("settings.ini");
  ASSERT_EQ(RunEditorUntilKilled(folder, settings, {"new"}), "");

  QSettingsStore written(settings);
  EXPECT_EQ(written.ReadSetting("Settings", "FilledShapes", ""), "False");
  EXPECT_EQ(written.ReadSetting("History", "1", ""), kShapeFile);

  NextEditor next(folder);
  ASSERT_EQ(next.dialogs.messages.size(), 1u);
  const ShapeDocument& document = next.win.Document();
  ASSERT_EQ(document.DrawingObjects.size(), 1u);
  EXPECT_EQ(document.CurrentFile, "");
  EXPECT_EQ(next.view.caption, "*Untitled - Morvane");
}

}  // namespace
}  // namespace morvane
