// Ostrane's command line: a usage error is one line naming what is wrong.
#include <gtest/gtest.h>

#include <QProcess>

namespace {

TEST(OstraneCommandLineTest, UsageErrorsAreOneLineNamingTheFault) {
  const struct {
    QStringList arguments;
    QString line;
  } cases[] = {
      {{"--bogus"}, "ostrane: The following argument was not expected: --bogus\n"},
      {{"--initial", "a.frm"}, "ostrane: --final is required\n"},
  };
  for (const auto& c : cases) {
    QProcess program;
    program.start(MORVANE_OSTRANE_PATH, c.arguments);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_NE(program.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()), c.line);
  }
}

}  // namespace
