/*
 * Tests for the command-line parser and its messages. ParseCommandLine lifts each recognised
 * switch out of the argument list wherever it stands, and joins the remaining arguments into
 * FileName. Both the slash spellings and the Linux dash spellings count as switches, as do help
 * and version. MissingFileMessage words an unrecognised switch differently from a file that is not
 * there.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(CommandLineTest, SwitchesComeOutWhereverTheyStandAndTheRestIsOneName) {
  // The empty argument adds nothing, not even a separator, so the two remaining words join with a
  // single space once both switches are taken out.
  CommandLine line = ParseCommandLine({"/home/ann/My", "/NoTipWindow", "Shape.frm", "", "/Upgrade"});
  EXPECT_TRUE(line.NoTipWindow);
  EXPECT_TRUE(line.Upgrade);
  EXPECT_FALSE(line.NoZoomWindow);
  EXPECT_EQ(line.FileName, "/home/ann/My Shape.frm");

  line = ParseCommandLine({"/NoTipWindow", "/NoZoomWindow"});
  EXPECT_TRUE(line.NoTipWindow);
  EXPECT_TRUE(line.NoZoomWindow);
  EXPECT_EQ(line.FileName, "");

  // Switches compare exactly.
  line = ParseCommandLine({"/notipwindow"});
  EXPECT_FALSE(line.NoTipWindow);
  EXPECT_EQ(line.FileName, "/notipwindow");
}

TEST(CommandLineTest, LinuxSpellingsHelpAndVersionAreSwitchesToo) {
  CommandLine line = ParseCommandLine({"--no-tip-window", "--no-zoom-window", "shape.frm"});
  EXPECT_TRUE(line.NoTipWindow);
  EXPECT_TRUE(line.NoZoomWindow);
  EXPECT_EQ(line.FileName, "shape.frm");
  EXPECT_TRUE(ParseCommandLine({"-h"}).ShowHelp);
  EXPECT_TRUE(ParseCommandLine({"--help"}).ShowHelp);
  EXPECT_TRUE(ParseCommandLine({"--version"}).ShowVersion);
  EXPECT_EQ(VersionLine(), "morvane 6.1\n");
  const std::string usage = CommandLineUsage();
  EXPECT_NE(usage.find("/NoTipWindow, --no-tip-window"), std::string::npos) << usage;
  EXPECT_NE(usage.find("-h, --help"), std::string::npos);
  EXPECT_EQ(MissingFileMessage("--bogus").substr(0, 45),
            "'--bogus' is not a valid command line paramet");
}

TEST(CommandLineTest, AMissingNameIsAnInvalidSwitchOrAMissingFile) {
  EXPECT_EQ(MissingFileMessage("/Foo"),
            "'/Foo' is not a valid command line parameter.  Valid parameters are "
            "'/RestoreOriginalLayout', '/NoZoomWindow', '/NoSubclassing', '/NoTipWindow' and "
            "'/Upgrade'.");
  // A leading slash alone does not make an argument a switch: this path gets the missing-file
  // wording, in double quotes rather than single ones.
  EXPECT_EQ(MissingFileMessage("/home/ann/gone.frm"), "\"/home/ann/gone.frm\" does not exist.");
  EXPECT_EQ(MissingFileMessage("gone.frm"), "\"gone.frm\" does not exist.");
}

}  // namespace
}  // namespace morvane
