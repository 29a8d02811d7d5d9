// A real editor process is killed after a change; the next editor started
// over the same recovery folder offers its shape back.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <memory>

#include "shapefiles/data_file.h"
#include "shell/main_win.h"
#include "shell/memory_settings_store.h"
#include "support/fake_delay_timer.h"
#include "support/fake_event_pump.h"
#include "support/fake_user_dialogs.h"
#include "support/file_io.h"
#include "support/recording_main_win_view.h"
#include "support/recovery_files.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

const std::string kShapeFile = std::string(MORVANE_TEST_DATA) + "/shapefiles/shape.dat";

// Waits, letting no events run, until folder holds a recovery file.
bool WaitForRecoveryFile(const std::string& folder, int timeoutMilliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (testing::RecoveryFilesIn(folder).empty()) {
    if (clock.elapsed() > timeoutMilliseconds) return false;
    QThread::msleep(50);
  }
  return true;
}

TEST(CrashRecoveryEndToEndTest, AKilledEditorsShapeIsRestoredOnTheNextStart) {
  testing::TempFolder temp;
  const std::string folder = temp.Path("recovery");
  QProcess editor;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  editor.setProcessEnvironment(environment);
  editor.start(MORVANE_RECOVERING_EDITOR_PATH,
               {QString::fromStdString(folder), QString::fromStdString(kShapeFile)});
  ASSERT_TRUE(editor.waitForStarted(10000));
  const bool written = WaitForRecoveryFile(folder, 20000);
  editor.kill();
  editor.waitForFinished(10000);
  ASSERT_TRUE(written) << editor.readAllStandardError().toStdString();

  testing::RecordingMainWinView view;
  testing::FakeUserDialogs dialogs;
  testing::FakeEventPump events;
  MemorySettingsStore store;
  MainWin next(view, dialogs, events);
  next.EnableCrashRecovery(std::make_unique<testing::FakeDelayTimer>(), folder);
  dialogs.answers = {MessageAnswer::Yes};
  next.Load(store, {"/NoTipWindow"});

  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kRestoreQuestion);
  const Expected<std::string> opened = ReadWholeFile(kShapeFile);
  ASSERT_TRUE(opened);
  const Expected<DrawingObjectList> fileObjects = ReadDataFile(*opened, kShapeFile);
  ASSERT_TRUE(fileObjects);
  const ShapeDocument& document = next.Document();
  // The file's objects and the rectangle drawn onto them.
  ASSERT_EQ(document.DrawingObjects.size(), fileObjects->size() + 1);
  const DrawingObject& drawn = *document.DrawingObjects.back();
  EXPECT_EQ(drawn.ObjectType, ObjectType::Rectangle);
  EXPECT_EQ(drawn.Left, 5);
  EXPECT_EQ(drawn.Bottom, 25);
  EXPECT_FALSE(document.Saved);
  EXPECT_EQ(document.CurrentFile, kShapeFile);
  EXPECT_EQ(document.FileKind, FileKind::DataFile);
  EXPECT_EQ(view.caption, "*shape.dat - Morvane");
}

}  // namespace
}  // namespace morvane
