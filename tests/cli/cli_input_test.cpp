// What morvane-cli is given from outside, refused or read as it is: numbers
// that do not fit, mistyped commands, damaged pictures, pipes and folders in
// place of files, file names that are bytes rather than UTF-8 or hold control
// characters, and names of no known file type.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "animator/animator_test_files.h"
#include "cli_runner.h"
#include "display/raster.h"
#include "support/bitmap_file_bytes.h"
#include "support/child_program.h"
#include "support/drawing_objects.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

using testing::ChildResult;
using testing::CliPictures;
using testing::CommandResult;
using testing::MakeRectangle;
using testing::RunChild;
using testing::RunCli;
using testing::TempFolder;

long LinesIn(const std::string& output) { return std::count(output.begin(), output.end(), '\n'); }

// A red box on white, written as a PNG at name.
void WritePicture(const TempFolder& folder, const std::string& name) {
  Raster picture(40, 30, 0xFFFFFF);
  for (int y = 5; y < 20; ++y) {
    for (int x = 8; x < 30; ++x) picture.SetPixel(x, y, 0x0000FF);
  }
  Status saved = CliPictures().Save(picture, folder.Path(name));
  ASSERT_TRUE(saved) << saved.message();
}

// Numbers are decimal and whole: CLI11 alone would read "0x10" as sixteen
// and "true" as one.
TEST(CliInputTest, NumberOptionsTakeOnlyDecimalWholeNumbersInRange) {
  TempFolder folder;
  folder.Write("s.cpp", "//!Shaped Form Region Definition\r\n//!0,20,10,110,70,0,0,1\r\n");
  const std::string render = "render " + folder.Path("s.cpp") + " " + folder.Path("o.png");
  const std::string convert = "convert " + folder.Path("s.cpp") + " " + folder.Path("o.frm");
  const struct {
    std::string arguments;
    std::string option;
  } cases[] = {
      {render + " --grid 1e3", "--grid"},
      {render + " --grid 0x10", "--grid"},
      {render + " --grid true", "--grid"},
      {render + " --grid 4294967297", "--grid"},
      {convert + " --twips-per-pixel 0x0f", "--twips-per-pixel"},
      {convert + " --twips-per-pixel 1441", "--twips-per-pixel"},
      {render + " --colour ' 0xff'", "--colour"},
      {render + " --colour -1", "--colour"},
      {render + " --colour 0x1000000", "--colour"},
      {render + " --colour 0x", "--colour"},
  };
  for (const auto& c : cases) {
    CommandResult result = RunCli(c.arguments);
    EXPECT_EQ(result.exitCode, 1) << c.arguments;
    EXPECT_TRUE(result.output.starts_with("morvane-cli: " + c.option + ": ")) << result.output;
    EXPECT_EQ(LinesIn(result.output), 1) << result.output;
  }
  EXPECT_EQ(folder.Listing(), "s.cpp");

  CommandResult decimal = RunCli(render + " --grid 10 --colour 255");
  EXPECT_EQ(decimal.exitCode, 0) << decimal.output;
}

// A pointer is somewhere on a 16-bit area: "inf", "nan" and 1e308 are no
// position the tools could be handed.
TEST(CliInputTest, PlayRefusesPointerPositionsNoAreaHas) {
  TempFolder folder;
  for (const char* line : {"press 1 0 inf 10", "move 0 0 10 nan", "release 1 0 1e308 10",
                           "press 1 0 40000 10", "move 0 0 10 -32770"}) {
    folder.Write("p.txt", std::string(line) + "\n");
    CommandResult played = RunCli("play " + folder.Path("p.txt"));
    EXPECT_EQ(played.exitCode, 2) << line;
    EXPECT_EQ(played.output,
              "morvane-cli: " + folder.Path("p.txt") + ": line 1: cannot play \"" + line + "\"\n");
  }
  folder.Write("p.txt", "move 0 0 -5.5 32767\nprint status\n");
  CommandResult inside = RunCli("play " + folder.Path("p.txt"));
  EXPECT_EQ(inside.exitCode, 0) << inside.output;
}

TEST(CliInputTest, AMistypedCommandIsNamedOnOneLine) {
  CommandResult mistyped = RunCli("dumb file.frm");
  EXPECT_EQ(mistyped.exitCode, 1);
  EXPECT_NE(mistyped.output.find("dumb"), std::string::npos) << mistyped.output;
  EXPECT_EQ(LinesIn(mistyped.output), 1) << mistyped.output;

  CommandResult none = RunCli("");
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_EQ(none.output, "morvane-cli: A subcommand is required\n");
}

// libpng and Qt's codecs have their say about a damaged picture on stderr;
// the user reads one line of ours.
TEST(CliInputTest, ADamagedPictureIsOneLineOfOurs) {
  TempFolder folder;
  WritePicture(folder, "box.png");
  std::string damaged = folder.Read("box.png");
  const size_t data = damaged.find("IDAT");
  ASSERT_NE(data, std::string::npos);
  for (size_t at = data + 8; at < damaged.size() - 16; ++at) damaged[at] = '\x55';
  folder.Write("box.png", damaged);

  CommandResult traced = RunCli("trace " + folder.Path("box.png") + " " + folder.Path("o.frm"));
  EXPECT_EQ(traced.exitCode, 1);
  EXPECT_TRUE(traced.output.starts_with("morvane-cli: Unable to read " + folder.Path("box.png") +
                                        ": "))
      << traced.output;
  EXPECT_EQ(LinesIn(traced.output), 1) << traced.output;
  EXPECT_EQ(folder.Listing(), "box.png");
}

// morvane-cli under a time limit: a command that waits on its input fails
// (exit code 124) instead of hanging the test.
CommandResult RunCliWithTimeLimit(const std::string& arguments) {
  return testing::RunProgram(std::string("timeout 10 ") + MORVANE_CLI_PATH, arguments);
}

// Opening a pipe waits for a writer, and reading a device may never end:
// every command refuses what is not a regular file before reading it.
TEST(CliInputTest, APipeOrAFolderGivenToReadIsRefusedAtOnce) {
  TempFolder folder;
  folder.Write("s.cpp", "//!Shaped Form Region Definition\r\n//!0,20,10,110,70,0,0,1\r\n");
  for (const char* pipe : {"pipe.bmp", "pipe.frm", "pipe.txt"}) {
    ASSERT_EQ(::mkfifo(folder.Path(pipe).c_str(), 0600), 0) << pipe;
  }
  std::filesystem::create_directory(folder.Path("folder.bmp"));
  const std::string notRegular = ": it is not a regular file.";
  const struct {
    std::string arguments;
    std::string file;
    std::string reason;
  } cases[] = {
      {"trace " + folder.Path("pipe.bmp") + " " + folder.Path("o.frm"), "pipe.bmp", notRegular},
      {"trace " + folder.Path("folder.bmp") + " " + folder.Path("o.frm"), "folder.bmp",
       ": it is a folder, not a file."},
      {"dump " + folder.Path("pipe.frm"), "pipe.frm", notRegular},
      {"rects " + folder.Path("pipe.frm"), "pipe.frm", notRegular},
      {"convert " + folder.Path("pipe.frm") + " " + folder.Path("o.frm") + " --kind vb5",
       "pipe.frm", notRegular},
      {"render " + folder.Path("pipe.frm") + " " + folder.Path("o.png"), "pipe.frm", notRegular},
      {"modify " + folder.Path("s.cpp") + " " + folder.Path("pipe.frm"), "pipe.frm", notRegular},
      {"play " + folder.Path("pipe.txt"), "pipe.txt", notRegular},
  };
  for (const auto& c : cases) {
    CommandResult result = RunCliWithTimeLimit(c.arguments);
    EXPECT_EQ(result.exitCode, 1) << c.arguments;
    EXPECT_EQ(result.output, "morvane-cli: Unable to read " + folder.Path(c.file) + c.reason + "\n")
        << c.arguments;
  }
  EXPECT_EQ(folder.Listing(), "folder.bmp pipe.bmp pipe.frm pipe.txt s.cpp");
}

// A bitmap cut short was once padded by the codecs and its missing rows
// traced as ink: it is refused, and nothing is written.
TEST(CliInputTest, ABitmapCutShortIsRefusedNotTraced) {
  TempFolder folder;
  folder.Write("cut.bmp", testing::BitmapFileBytes({.width = 8, .height = 8,
                                                    .palette = {0x000000, 0xFFFFFF},
                                                    .pixels = std::vector<uint32_t>(64, 1),
                                                    .cutShortBy = 4}));
  CommandResult traced = RunCliWithTimeLimit("trace " + folder.Path("cut.bmp") + " " +
                                             folder.Path("o.frm"));
  EXPECT_EQ(traced.exitCode, 1);
  EXPECT_EQ(traced.output, "morvane-cli: Unable to read " + folder.Path("cut.bmp") +
                               ": the bitmap is cut short; its headers call for 94 bytes and "
                               "the file holds 90.\n");
  EXPECT_EQ(folder.Listing(), "cut.bmp");
}

// An area value out of range is named, with the range it must lie in.
TEST(CliInputTest, AnAreaValueOutOfRangeIsNamedWithTheRange) {
  TempFolder folder;
  WritePicture(folder, "box.png");
  const std::string range = "; each of L,T,R,B is from -32768 to 32767\n";
  const struct {
    std::string area;
    std::string message;
  } cases[] = {
      {"0,0,99999,5", "R is 99999" + range},
      {"-40000,0,1,1", "L is -40000" + range},
      {"0,4294967296,1,1", "T is 4294967296" + range},
      {"0,0,1,32768", "B is 32768" + range},
      {"0,0,1", "expected L,T,R,B, four whole numbers, e.g. 0,0,99,49\n"},
      {"0,0,1,1,1", "expected L,T,R,B, four whole numbers, e.g. 0,0,99,49\n"},
      {"0,0,1,5.5", "expected L,T,R,B, four whole numbers, e.g. 0,0,99,49\n"},
  };
  for (const auto& c : cases) {
    CommandResult result = RunCli("trace " + folder.Path("box.png") + " " + folder.Path("o.frm") +
                                  " --area=" + c.area);
    EXPECT_EQ(result.exitCode, 1) << c.area;
    EXPECT_EQ(result.output, "morvane-cli: --area: " + c.message) << c.area;
  }
  EXPECT_EQ(folder.Listing(), "box.png");
}

// Linux file names are bytes: one that is not UTF-8 opens as it is named.
TEST(CliInputTest, APictureWhoseNameIsNotUtf8IsTraced) {
  TempFolder folder;
  const std::string name = "caf\xE9 \xFF.png";
  WritePicture(folder, name);
  CommandResult traced = RunCli("trace '" + folder.Path(name) + "' " + folder.Path("o.frm"));
  EXPECT_EQ(traced.exitCode, 0) << traced.output;
  EXPECT_EQ(folder.Listing(), name + " o.frm");
  EXPECT_NE(folder.Read("o.frm").find("\x27!"), std::string::npos);
}

// A name is shown as it is spelled with its controls escaped: a newline in
// it cannot split the one-line error, nor an escape sequence in it reach
// the terminal.
TEST(CliInputTest, ControlCharactersInNamesAreEscapedInTheOneLineError) {
  TempFolder folder;
  const std::string name = "bad\n\x1b[2J.dat";
  folder.Write(name, "NOTZEPRA");
  const std::string notValid =
      "morvane-cli: " + folder.Path("bad\\n\\x1b[2J.dat") + " is not a valid data file.\n";
  const struct {
    std::vector<std::string> arguments;
    std::string errors;
  } cases[] = {
      {{"dump", folder.Path(name)}, notValid},
      {{"convert", folder.Path(name), folder.Path("out.frm"), "--kind", "vb5"}, notValid},
      {{"dump", folder.Path("gone\r\x1b]0;title\x07.frm")},
       "morvane-cli: " + folder.Path("gone\\r\\x1b]0;title\\x07.frm") + " does not exist.\n"},
      {{"dump", "a.frm", "extra\x1b[2J"},
       "morvane-cli: The following argument was not expected: extra\\x1b[2J\n"},
  };
  for (const auto& c : cases) {
    const ChildResult result = RunChild(MORVANE_CLI_PATH, c.arguments);
    EXPECT_EQ(result.exitCode, 1) << c.errors;
    EXPECT_EQ(result.errors, c.errors);
    EXPECT_EQ(result.output, "");
  }
  EXPECT_EQ(folder.Listing(), name);
}

// A name of no known file type is read, or written, as a form: silently when
// that works, and said within the one line of the refusal when it does not.
TEST(CliInputTest, ANameOfNoKnownTypeIsAFormWithoutALineOfItsOwn) {
  TempFolder folder;
  folder.Write("form.txt", testing::SavedForm({MakeRectangle(10, 20, 110, 70)}));
  folder.Write("data.txt", testing::SavedDataFile({MakeRectangle(10, 20, 110, 70)}));
  WritePicture(folder, "box.png");

  const auto dump = [&folder](const std::string& name) {
    return RunChild(MORVANE_CLI_PATH, {"dump", folder.Path(name)});
  };
  const ChildResult read = dump("form.txt");
  EXPECT_EQ(read.exitCode, 0);
  EXPECT_EQ(read.errors, "");
  EXPECT_EQ(LinesIn(read.output), 1) << read.output;

  const ChildResult refused = dump("data.txt");
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.errors, "morvane-cli: " + folder.Path("data.txt") +
                                " is not a valid form file.  Its name gives no file type, so it "
                                "was read as a form.\n");

  const ChildResult traced =
      RunChild(MORVANE_CLI_PATH, {"trace", folder.Path("box.png"), folder.Path("traced.txt")});
  EXPECT_EQ(traced.exitCode, 0);
  EXPECT_EQ(traced.errors, "");
  EXPECT_TRUE(folder.Read("traced.txt").starts_with("Version 5.00\r\n"));
}

}  // namespace
}  // namespace morvane
