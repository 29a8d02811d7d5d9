// The editor's program answers --help and --version on the terminal,
// before it needs a window or a display; without a display it says so.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <string>
#include <vector>

#include "support/child_program.h"

namespace {

using morvane::testing::ChildResult;
using morvane::testing::WithoutDisplay;
using morvane::testing::RunChild;

QString RunEditor(const QStringList& arguments, int& exitCode) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("QT_QPA_PLATFORM");
  program.setProcessEnvironment(environment);
  program.start(MORVANE_EDITOR_PATH, arguments);
  program.waitForFinished(10000);
  exitCode = program.exitCode();
  return QString::fromUtf8(program.readAllStandardOutput());
}

TEST(EditorCommandLineTest, HelpAndVersionPrintWithoutAWindow) {
  int exitCode = -1;
  const QString help = RunEditor({"--help"}, exitCode);
  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(help.startsWith("Usage: morvane")) << help.toStdString();
  EXPECT_TRUE(help.contains("/NoTipWindow, --no-tip-window"));
  EXPECT_EQ(RunEditor({"-h"}, exitCode), help);
  EXPECT_EQ(RunEditor({"--version"}, exitCode), "morvane 6.1\n");
  EXPECT_EQ(exitCode, 0);
}

// Qt alone would print lines of its own and abort.
TEST(EditorCommandLineTest, WithoutADisplayTheEditorSaysSoInOneLine) {
  const std::vector<std::string> settings[] = {
      {}, {"QT_QPA_PLATFORM=xcb"}, {"DISPLAY=:4093"}};
  for (const std::vector<std::string>& set : settings) {
    const ChildResult editor = RunChild(MORVANE_EDITOR_PATH, {}, WithoutDisplay(set));
    EXPECT_EQ(editor.exitCode, 1) << editor.errors;
    EXPECT_EQ(editor.errors, "morvane: no display could be opened.\n");
    EXPECT_EQ(editor.output, "");
  }
}

}  // namespace
