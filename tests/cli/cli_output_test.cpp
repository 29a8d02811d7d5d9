// Where morvane-cli writes: "-" for standard output in a pipeline, and
// never over what is not a regular file of the user's.
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

using testing::CommandResult;
using testing::RunCli;
using testing::RunCliForItsOutput;
using testing::TempFolder;

constexpr char kShape[] =
    "unit shape;\r\n//!Shaped Form Region Definition\r\n//!0,20,10,110,70,0,0,1\r\n"
    "//!2,-5,-10,40,30,6,7,3\r\nend.\r\n";

struct DashCommand {
  const char* toFile;  // the command with OUT as a file, given the folder
  const char* file;    // the file it writes
  const char* toStandardOutput;
};

// Each command writes to standard output what it writes to the file.
TEST(CliOutputTest, ADashWritesTheFileToStandardOutput) {
  TempFolder folder;
  folder.Write("shape.pas", kShape);
  const std::string shape = folder.Path("shape.pas");
  const DashCommand commands[] = {
      {"convert SHAPE OUT --kind dat", "shape.dat", "convert SHAPE - --kind dat"},
      {"convert SHAPE OUT --kind vb5", "shape.frm", "convert SHAPE - --kind vb5"},
      {"render SHAPE OUT", "shape.png", "render SHAPE -"},
      {"render SHAPE OUT --svg", "shape.svg", "render SHAPE - --svg"},
  };
  const auto withNames = [&shape](std::string command, const std::string& out) {
    command.replace(command.find("SHAPE"), 5, shape);
    if (const size_t at = command.find("OUT"); at != std::string::npos) command.replace(at, 3, out);
    return command;
  };
  for (const DashCommand& command : commands) {
    SCOPED_TRACE(command.toStandardOutput);
    const CommandResult toFile = RunCli(withNames(command.toFile, folder.Path(command.file)));
    ASSERT_EQ(toFile.exitCode, 0) << toFile.output;
    const CommandResult piped = RunCliForItsOutput(withNames(command.toStandardOutput, ""));
    EXPECT_EQ(piped.exitCode, 0);
    EXPECT_EQ(piped.output, folder.Read(command.file));
  }
}

TEST(CliOutputTest, ADashIsRefusedForAKindOfTwoFiles) {
  TempFolder folder;
  folder.Write("shape.pas", kShape);
  for (const char* kind : {"delphi", "cpp"}) {
    SCOPED_TRACE(kind);
    const CommandResult refused =
        testing::RunProgram("cd " + folder.Path("") + " && " + MORVANE_CLI_PATH,
                            "convert shape.pas - --kind " + std::string(kind));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.output,
              "morvane-cli: Only a kind of one file can be written to standard output (-): vb5, "
              "vb4, dat, qt, gtk3, x11, sdl2, pyqt or css.\n");
    EXPECT_EQ(folder.Listing(), "shape.pas");
  }
}

// A device such as /dev/null, a pipe a script reads, the terminal: a save
// never puts a file in their place. (Only root can make the device node.)
TEST(CliOutputTest, WhatIsNotARegularFileIsRefusedWithOneLine) {
  TempFolder folder;
  folder.Write("shape.pas", kShape);
  ::mkfifo(folder.Path("fifo.frm").c_str(), 0644);
  std::filesystem::create_symlink("/proc/self/fd/1", folder.Path("output.frm"));
  // A device node of the test's own: it must never risk the system's /dev/null.
  const bool device =
      ::mknod(folder.Path("null.dat").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
  folder.Write("victim.txt", "the user's");
  std::filesystem::create_symlink(folder.Path("victim.txt"), folder.Path("unit.dfm"));
  folder.Write("kept.frm", "the user's form");
  ::chmod(folder.Path("kept.frm").c_str(), 0444);
  const std::string listing = folder.Listing();
  struct Refusal {
    std::string arguments;
    std::string message;
  };
  std::vector<Refusal> refusals = {
      {"fifo.frm --kind vb5", folder.Path("fifo.frm") + " is not a regular file."},
      {"output.frm --kind vb5", folder.Path("output.frm") + " is not a regular file."},
      {"unit.pas --kind delphi",
       folder.Path("unit.dfm") + " is a symbolic link, not a regular file."},
      {"kept.frm --kind vb5", folder.Path("kept.frm") + " is read-only."},
  };
  if (device) {
    refusals.push_back({"null.dat --kind dat", folder.Path("null.dat") + " is not a regular file."});
  }
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.arguments);
    const CommandResult result =
        RunCli("convert " + folder.Path("shape.pas") + " " + folder.Path("") + refusal.arguments);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, "morvane-cli: " + refusal.message + "\n");
    EXPECT_EQ(folder.Listing(), listing);
  }
  EXPECT_TRUE(std::filesystem::is_fifo(folder.Path("fifo.frm")));
  EXPECT_TRUE(!device || std::filesystem::is_character_file(folder.Path("null.dat")));
  EXPECT_EQ(folder.Read("victim.txt"), "the user's");
  EXPECT_EQ(folder.Read("kept.frm"), "the user's form");
}

}  // namespace
}  // namespace morvane
