// The editor's program answers --help and --version on the terminal,
// before it needs a window or a display.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace {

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

}  // namespace
