// morvane-cli run as a user would: convert a shape into every kind and dump
// each result.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "display/drawing_area.h"
#include "display/shape_composition.h"
#include "document/shape_document.h"
#include "platform/picture_module.h"
#include "platform/shipped_files.h"
#include "shapefiles/shape_file_reader.h"
#include "animator/animator_test_files.h"
#include "support/bitmap_file_bytes.h"
#include "support/child_program.h"
#include "support/drawing_objects.h"
#include "support/file_io.h"
#include "support/temp_folder.h"
#include "cli_runner.h"

namespace morvane {
namespace {

using testing::CliPictures;
using testing::CommandResult;
using testing::RunCli;
using testing::RunProgram;

// morvane-cli with its output and errors on a pseudo-terminal, as in a
// terminal window; the arguments are split at spaces.
CommandResult RunCliOnTerminal(const std::string& arguments) {
  // Splitting with >> drops any quoting, so no argument here may hold a space; the words live in
  // this vector, which the forked child inherits, so their data() pointers stay valid for execv.
  std::vector<std::string> words;
  std::istringstream split(arguments);
  for (std::string word; split >> word;) words.push_back(word);
  int terminal = -1;
  // forkpty makes a pseudo-terminal the child's standard input, output and error, so the program
  // sees a terminal; the parent reads all it writes through the returned descriptor. On failure
  // the default result, exit code -1 and no output, comes back.
  const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child < 0) return {};
  // In the child, execv only returns on failure, and _exit(127) then ends the copy at once without
  // running the parent's exit handlers or the test framework's teardown.
  if (child == 0) {
    // execv takes a null-ended array of char*, with the program's own path first as argv[0]; the
    // cast only satisfies its type.
    std::vector<char*> argv{const_cast<char*>(MORVANE_CLI_PATH)};
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    ::execv(MORVANE_CLI_PATH, argv.data());
    ::_exit(127);
  }
  CommandResult result;
  std::array<char, 4096> buffer{};
  // Reading ends with an error once the program has closed the terminal.
  for (ssize_t count; (count = ::read(terminal, buffer.data(), buffer.size())) > 0;) {
    result.output.append(buffer.data(), static_cast<size_t>(count));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(terminal);
  // A program killed by a signal has no exit status and is reported as -1, as RunProgram does.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// What dump prints for the start shape below, whichever kind of file it reads: the "//!" lines
// ending in CR LF come back as "'!" lines ending in LF.
const std::string kShapeLines =
    "'!0,20,10,110,70,0,0,1\n"
    "'!2,-5,-10,40,30,6,7,3\n"
    "'!1,2,0,0,0,0,0,2\n"
    "'!:5,5,60,5,30,40,End\n"
    "'!3,0,0,50,40,0,0,0\n";

// A round trip: every kind that convert writes must dump to the same lines as the source, so no
// kind loses, reorders or rounds an object; delphi and cpp also write a second file, which must
// not be empty.
TEST(MorvaneCliTest, ConvertWritesEveryKindAndDumpShowsTheSameObjects) {
  testing::TempFolder folder;
  folder.Write("start.pas",
               "unit start;\r\n//!Shaped Form Region Definition\r\n//!0,20,10,110,70,0,0,1\r\n"
               "//!2,-5,-10,40,30,6,7,3\r\n//!1,2,0,0,0,0,0,2\r\n//!:5,5,60,5,30,40,End\r\n"
               "//!3,0,0,50,40,0,0,0\r\nend.\r\n");
  CommandResult start = RunCli("dump " + folder.Path("start.pas"));
  ASSERT_EQ(start.exitCode, 0) << start.output;
  EXPECT_EQ(start.output, kShapeLines);

  struct Kind {
    const char* name;
    const char* file;
    const char* companion;
  };
  const Kind kinds[] = {{"vb5", "a.frm", nullptr},       {"vb4", "b.frm", nullptr},
                        {"dat", "c.dat", nullptr},       {"delphi", "d.pas", "d.dfm"},
                        {"cpp", "e.cpp", "e.h"}};
  for (const Kind& kind : kinds) {
    CommandResult converted = RunCli("convert " + folder.Path("start.pas") + " " +
                                     folder.Path(kind.file) + " --kind " + kind.name);
    ASSERT_EQ(converted.exitCode, 0) << kind.name << ": " << converted.output;
    // A conversion that works prints nothing, not even on stderr, since RunCli merges both
    // streams.
    EXPECT_EQ(converted.output, "");
    if (kind.companion) {
      EXPECT_FALSE(folder.Read(kind.companion).empty()) << kind.companion;
    }
    CommandResult dumped = RunCli("dump " + folder.Path(kind.file));
    EXPECT_EQ(dumped.exitCode, 0) << kind.name << ": " << dumped.output;
    EXPECT_EQ(dumped.output, kShapeLines) << kind.name;
  }
  // 1650 is the shape's right edge of 110 times 15, the twips per pixel used when none are given;
  // vb4 differs from vb5 in its version header.
  EXPECT_NE(folder.Read("a.frm").find("   ClientWidth = 1650\r\n"), std::string::npos);
  EXPECT_NE(folder.Read("b.frm").find("Version 4.00\r\n"), std::string::npos);
}

TEST(MorvaneCliTest, TwipsPerPixelReachTheGeneratedForm) {
  testing::TempFolder folder;
  folder.Write("s.cpp", "//!Shaped Form Region Definition\r\n//!0,20,10,110,70,0,0,1\r\n");
  CommandResult converted = RunCli("convert " + folder.Path("s.cpp") + " " + folder.Path("s.frm") +
                                   " --kind vb5 --twips-per-pixel 12");
  ASSERT_EQ(converted.exitCode, 0) << converted.output;
  // With 12 twips per pixel the same right edge of 110 gives 1320, and the factor also appears in
  // the generated region code, scaled by the screen's own twips per pixel.
  EXPECT_NE(folder.Read("s.frm").find("   ClientWidth = 1320\r\n"), std::string::npos);
  EXPECT_NE(folder.Read("s.frm").find("CreateRectRgn(10 * ScaleX *12 / Screen.TwipsPerPixelX"),
            std::string::npos);
}

// Each failure is one line on stderr with a nonzero exit, and the closing listing shows that
// neither out.frm nor x was created.
TEST(MorvaneCliTest, ErrorsAreOneLineOnStderrAndWriteNothing) {
  testing::TempFolder folder;
  folder.Write("bad.dat", "NOTZEPRA");
  // The length is given because the bytes hold nuls: without it the string would stop at the first
  // one. The file has no objects, so convert gets as far as saving and refuses there.
  folder.Write("empty.dat", std::string("ZEPRA\x06\x01\x00\x00", 9));
  struct Case {
    std::string arguments;
    std::string message;
  };
  const Case cases[] = {
      {"dump " + folder.Path("missing.frm"),
       "morvane-cli: " + folder.Path("missing.frm") + " does not exist.\n"},
      {"dump " + folder.Path("bad.dat"),
       "morvane-cli: " + folder.Path("bad.dat") + " is not a valid data file.\n"},
      {"dump " + folder.Path(""),
       "morvane-cli: Unable to read " + folder.Path("") + ": it is a folder, not a file.\n"},
      {"convert " + folder.Path("empty.dat") + " " + folder.Path("out.frm") + " --kind vb5",
       "morvane-cli: " + folder.Path("empty.dat") +
           ": There are no drawing objects in the current file to save.\n"},
  };
  for (const Case& c : cases) {
    CommandResult result = RunCli(c.arguments);
    EXPECT_NE(result.exitCode, 0) << c.arguments;
    EXPECT_EQ(result.output, c.message);
  }
  // An unknown kind is refused; only the exit code is checked here.
  CommandResult badKind = RunCli("convert " + folder.Path("bad.dat") + " " + folder.Path("x") +
                                 " --kind pascal");
  EXPECT_NE(badKind.exitCode, 0);
  EXPECT_EQ(folder.Listing(), "bad.dat empty.dat");
}

// Sizes and areas are read whole and within range: nothing wraps into a
// small number, and nothing is written.
TEST(MorvaneCliTest, OptionsOutOfRangeAreRefused) {
  testing::TempFolder folder;
  folder.Write("s.cpp", "//!Shaped Form Region Definition\r\n//!0,20,10,110,70,0,0,1\r\n");
  const std::string shape = folder.Path("s.cpp");
  // Only the option's name is checked, not the whole message. 4294967297 is 2 to the 32nd plus 1
  // and 4294967296 is 2 to the 32nd, which a 32-bit unsigned read would wrap to 1 and 0.
  const struct {
    std::string arguments;
    std::string mentions;
  } cases[] = {
      {"convert " + shape + " " + folder.Path("o.frm") + " --screen 200000000x1", "--screen"},
      {"convert " + shape + " " + folder.Path("o.frm") + " --screen 10x10x10", "--screen"},
      {"render " + shape + " " + folder.Path("o.png") + " --size 4294967297x1", "--size"},
      {"render " + shape + " " + folder.Path("o.png") + " --size 0x5", "--size"},
      {"trace " + folder.Path("none.png") + " " + folder.Path("o.frm") +
           " --area 4294967296,0,1,1",
       "--area"},
      {"trace " + folder.Path("none.png") + " " + folder.Path("o.frm") + " --area 0,0,1",
       "--area"},
  };
  // none.png does not exist, so the --area cases pass only if the message names the option.
  for (const auto& c : cases) {
    CommandResult result = RunCli(c.arguments);
    EXPECT_NE(result.exitCode, 0) << c.arguments;
    EXPECT_NE(result.output.find(c.mentions), std::string::npos) << result.output;
  }
  EXPECT_EQ(folder.Listing(), "s.cpp");
}

TEST(MorvaneCliTest, ModifyWritesTheShapeIntoAFormAnsweringAsTold) {
  testing::TempFolder folder;
  folder.Write("s.cpp", "//!Shaped Form Region Definition\r\n//!0,20,10,110,70,0,0,1\r\n");
  const std::string form =
      "VERSION 5.00\r\nBegin VB.Form F\r\n   BorderStyle = 2 'Sizable\r\nEnd\r\n"
      "Private Sub Form_Load()\r\nEnd Sub\r\n";
  folder.Write("f.frm", form);
  // --keep-border must leave the form's text before its first "End" untouched, and dump then reads
  // the one rectangle back from the form.
  CommandResult modified =
      RunCli("modify " + folder.Path("s.cpp") + " " + folder.Path("f.frm") + " --keep-border");
  ASSERT_EQ(modified.exitCode, 0) << modified.output;
  EXPECT_EQ(modified.output, "");
  // form.find("End") finds the End that closes the Begin block, so the comparison covers the
  // version line, Begin and the BorderStyle line.
  EXPECT_EQ(folder.Read("f.frm").substr(0, form.find("End")), form.substr(0, form.find("End")));
  EXPECT_EQ(RunCli("dump " + folder.Path("f.frm")).output, "'!0,20,10,110,70,0,0,1\n");

  // A second run with --keep-existing finds the region already there, exits 1 and leaves the form
  // byte for byte as the first run made it.
  const std::string once = folder.Read("f.frm");
  CommandResult kept =
      RunCli("modify " + folder.Path("s.cpp") + " " + folder.Path("f.frm") + " --keep-existing");
  EXPECT_EQ(kept.exitCode, 1);
  EXPECT_EQ(kept.output, "morvane-cli: " + folder.Path("f.frm") +
                             " already contains region information; it was left as it was.\n");
  EXPECT_EQ(folder.Read("f.frm"), once);
  EXPECT_EQ(folder.Listing(), "f.frm s.cpp");
}

// Neither the shape file given as the form nor a picture whose bytes hold CR LF is taken for a
// form; both are refused and left byte for byte.
TEST(MorvaneCliTest, ModifyRefusesWhatIsNotAFormAndLeavesItUntouched) {
  testing::TempFolder folder;
  const std::string shape = "//!Shaped Form Region Definition\r\n//!0,20,10,110,70,0,0,1\r\n";
  folder.Write("s.cpp", shape);
  // The length is given because the PNG header bytes hold nuls.
  const std::string picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\r\n", 18);
  folder.Write("p.png", picture);
  struct Case {
    std::string target;  // in the folder
    std::string bytes;
  };
  // The arguments swapped, and a picture with CR LF bytes in it.
  for (const Case& c : {Case{"s.cpp", shape}, Case{"p.png", picture}}) {
    CommandResult modified = RunCli("modify " + folder.Path("s.cpp") + " " + folder.Path(c.target));
    EXPECT_EQ(modified.exitCode, 1) << c.target;
    EXPECT_EQ(modified.output, "morvane-cli: Unable to modify " + folder.Path(c.target) +
                                   ": it is not a Visual Basic form. The form was left as it "
                                   "was.\n");
    EXPECT_EQ(folder.Read(c.target), c.bytes);
  }
  EXPECT_EQ(folder.Listing(), "p.png s.cpp");
}

// Worked: the two objects cover x 0 to 4 and x 2 to 6 over rows 0 to 2; method 2 keeps what only
// one of them covers, x 0 to 2 and x 4 to 6. These are printed as a count, then
// left,top,right,bottom for each rectangle.
TEST(MorvaneCliTest, RectsPrintsTheComposedRegionBanded) {
  testing::TempFolder folder;
  folder.Write("two.cpp",
               "//!Shaped Form Region Definition\r\n//!0,0,0,4,2,0,0,1\r\n//!0,0,2,6,2,0,0,2\r\n");
  CommandResult result = RunCli("rects " + folder.Path("two.cpp"));
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(result.output, "rects 2 0,0,2,2 4,0,6,2\n");
}

// With no --size the picture runs from 0,0 to the shape's right and bottom edges, 50 by 30; pixel
// 9,10 lies just left of the box and keeps the button face colour.
TEST(MorvaneCliTest, RenderPaintsTheShapeAsTheEditorDoes) {
  testing::TempFolder folder;
  folder.Write("box.cpp", "//!Shaped Form Region Definition\r\n//!0,10,10,50,30,0,0,1\r\n");
  CommandResult result = RunCli("render " + folder.Path("box.cpp") + " " + folder.Path("box.png") +
                                " --grid 20 --colour 0x00FF00");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  Expected<Raster> picture = CliPictures().Load(folder.Path("box.png"));
  ASSERT_TRUE(picture.ok()) << picture.message();
  ASSERT_EQ(picture->Width(), 50);
  ASSERT_EQ(picture->Height(), 30);
  EXPECT_EQ(picture->Pixel(10, 10), 0x00FF00u);
  EXPECT_EQ(picture->Pixel(49, 29), 0x00FF00u);
  EXPECT_EQ(picture->Pixel(9, 10), kButtonFaceColour);
  EXPECT_EQ(picture->Pixel(20, 20), 8421504u);  // a grid dot over the shape
  // --grid 20 puts the same dot at 0,0 and at 20,20, over the background and over the shape alike.
  EXPECT_EQ(picture->Pixel(0, 0), 8421504u);

  // --outline paints only the border, in the default colour 255 that the exports below also show,
  // on a 60 by 40 picture set by --size; 49,20 is the last column inside x 10 to 50.
  result = RunCli("render " + folder.Path("box.cpp") + " " + folder.Path("outline.bmp") +
                  " --outline --size 60x40");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  picture = CliPictures().Load(folder.Path("outline.bmp"));
  ASSERT_TRUE(picture.ok()) << picture.message();
  EXPECT_EQ(picture->Width(), 60);
  EXPECT_EQ(picture->Pixel(10, 10), 255u);
  EXPECT_EQ(picture->Pixel(20, 20), kButtonFaceColour);  // inside, not on the outline
  EXPECT_EQ(picture->Pixel(49, 20), 255u);
}

// The picture module must sit beside the program for render and trace. Without it, or with a file
// that is not a library, each command fails on one line that names the module's path, and nothing
// is written. dump, which needs no pictures, still works.
TEST(MorvaneCliTest, PictureCommandsNeedTheirModuleBesideTheProgramAndOthersDoNot) {
  testing::TempFolder pictures;
  ASSERT_TRUE(CliPictures().Save(Raster(4, 3, 0), pictures.Path("ink.png")).ok());
  pictures.Write("box.cpp", "//!Shaped Form Region Definition\r\n//!0,10,10,50,30,0,0,1\r\n");
  const std::string inputs = pictures.Listing();

  // A copy of the program with no module beside it, then with a broken one.
  const char* modules[] = {nullptr, "not a shared library"};
  for (const char* module : modules) {
    testing::TempFolder install;
    const std::string program = install.Path("morvane-cli");
    // The copy lives elsewhere, with no module beside it, while CliPictures still opens the module
    // beside the built program.
    std::filesystem::copy_file(MORVANE_CLI_PATH, program);
    if (module) install.Write(kPictureModuleFileName, module);
    const std::string modulePath = install.Path(kPictureModuleFileName);

    const std::string commands[] = {
        "render " + pictures.Path("box.cpp") + " " + pictures.Path("box.png"),
        "trace " + pictures.Path("ink.png") + " " + pictures.Path("ink.dat"),
    };
    for (const std::string& command : commands) {
      const CommandResult result = RunProgram(program, command);
      EXPECT_EQ(result.exitCode, 1) << command;
      const std::string failure = "morvane-cli: Unable to load the picture module " + modulePath;
      // rfind from position 0 only matches at the start, so this is a prefix test; the loader's
      // reason follows the colon.
      EXPECT_EQ(result.output.rfind(failure + ": ", 0), 0u) << result.output;
      EXPECT_EQ(std::count(result.output.begin(), result.output.end(), '\n'), 1) << result.output;
    }
    EXPECT_EQ(pictures.Listing(), inputs);
    EXPECT_EQ(RunProgram(program, "dump " + pictures.Path("box.cpp")).exitCode, 0);
  }
}

// An installed layout: the program in bin and the module in the folder that
// InstalledFolderFromPrograms gives relative to it. With no module beside the program, render can
// only succeed by finding it there.
TEST(MorvaneCliTest, AnInstalledProgramFindsItsModuleInTheLibraryFolder) {
  testing::TempFolder prefix;
  const std::filesystem::path programs = prefix.Path("bin");
  const std::filesystem::path modules = programs / InstalledFolderFromPrograms(ShippedFolder::Modules);
  std::filesystem::create_directories(programs);
  std::filesystem::create_directories(modules);
  std::filesystem::copy_file(MORVANE_CLI_PATH, programs / "morvane-cli");
  std::filesystem::copy_file(
      std::filesystem::path(MORVANE_CLI_PATH).parent_path() / kPictureModuleFileName,
      modules / kPictureModuleFileName);
  prefix.Write("box.cpp", "//!Shaped Form Region Definition\r\n//!0,10,10,50,30,0,0,1\r\n");

  const CommandResult result = RunProgram((programs / "morvane-cli").string(),
                                          "render " + prefix.Path("box.cpp") + " " +
                                              prefix.Path("box.png"));
  ASSERT_EQ(result.exitCode, 0) << result.output;
  Expected<Raster> picture = CliPictures().Load(prefix.Path("box.png"));
  ASSERT_TRUE(picture.ok()) << picture.message();
  EXPECT_EQ(picture->Width(), 50);
}

TEST(MorvaneCliTest, VersionNamesTheProgramWithoutACommand) {
  const CommandResult result = RunCli("--version");
  EXPECT_EQ(result.exitCode, 0);
  // --version needs no subcommand, though one is required otherwise.
  EXPECT_EQ(result.output, "morvane-cli 6.1\n");
}

TEST(MorvaneCliTest, PlayReplaysGesturesAndPrintsWhatItIsAskedTo) {
  testing::TempFolder folder;
  // Pointer lines give button, key mask, x and y. Two clicks at 10,10 and 40,30 draw the rectangle
  // in the default mode; after ClickDrag the ellipse is one drag from 50,50 to 80,70. choose
  // answers the next file dialog.
  folder.Write("draw.txt",
               "# a rectangle by two clicks, then an ellipse by drag\n"
               "press 1 0 10 10\nrelease 1 0 10 10\nmove 0 0 40 30\n"
               "press 1 0 40 30\nrelease 1 0 40 30\n"
               "command Ellipse\nset DrawMode ClickDrag\n"
               "press 1 0 50 50\nmove 1 0 80 70\nrelease 1 0 80 70\n"
               "print dump\nprint tool Ellipse\nprint saved\n"
               "choose " + folder.Path("drawn.dat") + " 3\ncommand Save\nprint saved\n"
               "command Nonsense\nprint messages\n");
  CommandResult played = RunCli("play " + folder.Path("draw.txt"));
  EXPECT_EQ(played.exitCode, 0) << played.output;
  // saved is False after drawing and True once Save has written drawn.dat; the unknown command
  // does not stop the script but goes into the messages printed last.
  EXPECT_EQ(played.output,
            "'!0,10,10,40,30,0,0,1\n'!3,50,50,80,70,0,0,1\n"
            "tool Ellipse enabled=1 checked=1 visible=1\nsaved: False\nsaved: True\n"
            "Morvane|Unknown Command: Nonsense\n");

  // The saved shape is where the next run starts from; an opened file
  // cannot be undone.
  folder.Write("undo.txt", "key 90 2\nprint dump\nprint tool Undo\n");
  // play's second argument is the file to open first; both objects come from drawn.dat, and Undo
  // stays disabled.
  played = RunCli("play " + folder.Path("undo.txt") + " " + folder.Path("drawn.dat"));
  EXPECT_EQ(played.exitCode, 0) << played.output;
  EXPECT_EQ(played.output, "'!0,10,10,40,30,0,0,1\n'!3,50,50,80,70,0,0,1\n"
                           "tool Undo enabled=0 checked=0 visible=1\n");
}

// The pictures of a script: a background picture chosen from a file, the
// shape exported as PNG and BMP (in clipped preview without its paint), and
// an empty shape refused.
TEST(MorvaneCliTest, PlaySetsABackgroundPictureAndExportsTheShape) {
  testing::TempFolder folder;
  folder.Write("box.cpp", "//!Shaped Form Region Definition\r\n//!0,10,10,50,30,0,0,1\r\n");
  constexpr Colour kGreen = 0x00FF00;
  // The 4 by 4 background covers only the top-left corner, so 3,3 is green in both exports while
  // 9,29, outside the shape, keeps the button face colour.
  ASSERT_TRUE(CliPictures().Save(Raster(4, 4, kGreen), folder.Path("green.png")).ok());
  folder.Write("export.txt", "choose " + folder.Path("green.png") + " 1\ncommand SetBackBit\n"
                             "choose " + folder.Path("shape.png") + " 1\ncommand ExportBitmap\n"
                             "command PreviewClipped\n"
                             "choose " + folder.Path("clipped.bmp") + " 1\ncommand ExportBitmap\n"
                             "command New\nchoose " + folder.Path("empty.bmp") + " 1\n"
                             "command ExportBitmap\nprint messages\n");
  CommandResult played = RunCli("play " + folder.Path("export.txt") + " " + folder.Path("box.cpp"));
  EXPECT_EQ(played.exitCode, 0) << played.output;
  // After New the shape is empty, so the third export is refused with a message and empty.bmp is
  // never made.
  EXPECT_EQ(played.output, "Morvane|The shape is empty: there is no bitmap to export.\n");
  EXPECT_FALSE(std::filesystem::exists(folder.Path("empty.bmp")));

  struct Case {
    const char* file;
    Colour insideTheShape;
  };
  // In the normal view the shape is painted 255; in clipped preview it shows the button face
  // instead.
  for (const Case& test : {Case{"shape.png", 255}, Case{"clipped.bmp", kButtonFaceColour}}) {
    SCOPED_TRACE(test.file);
    Expected<Raster> picture = CliPictures().Load(folder.Path(test.file));
    ASSERT_TRUE(picture.ok()) << picture.message();
    ASSERT_EQ(picture->Width(), 50);
    ASSERT_EQ(picture->Height(), 30);
    EXPECT_EQ(picture->Pixel(3, 3), kGreen);
    EXPECT_EQ(picture->Pixel(9, 29), kButtonFaceColour);
    EXPECT_EQ(picture->Pixel(10, 10), test.insideTheShape);
    EXPECT_EQ(picture->Pixel(49, 29), test.insideTheShape);
  }
}

// SHIFT is the key mask: Shift alone squares the box, Shift with Ctrl does not.
TEST(MorvaneCliTest, PlayHandsTheShiftMaskToTheTools) {
  testing::TempFolder folder;
  folder.Write("shift.txt",
               "set DrawMode ClickDrag\n"
               "press 1 0 10 10\nmove 1 1 40 20\nrelease 1 1 40 20\n"
               "press 1 0 10 10\nmove 1 3 40 20\nrelease 1 3 40 20\n"
               "print dump\n");
  CommandResult played = RunCli("play " + folder.Path("shift.txt"));
  EXPECT_EQ(played.exitCode, 0) << played.output;
  // Worked: a drag from 10,10 to 40,20 with mask 1 becomes 30 by 30, bottom 40; with mask 3 the
  // box stays at 40,20.
  EXPECT_EQ(played.output, "'!0,10,10,40,40,0,0,1\n'!0,10,10,40,20,0,0,1\n");
}

TEST(MorvaneCliTest, PlayStopsAtALineItCannotPlay) {
  testing::TempFolder folder;
  folder.Write("bad.txt", "print saved\npress 1 0 ten 10\nprint saved\n");
  CommandResult played = RunCli("play " + folder.Path("bad.txt"));
  EXPECT_EQ(played.exitCode, 2);
  EXPECT_EQ(played.output, "saved: True\nmorvane-cli: " + folder.Path("bad.txt") +
                               ": line 2: cannot play \"press 1 0 ten 10\"\n");
}

TEST(MorvaneCliTest, WhatCannotBeReadOrHeldIsOneLineNeverAnAbort) {
  testing::TempFolder folder;
  // 2147483647 is the largest int and 32768 is one past the largest signed 16-bit value; either
  // size is refused as an unplayable line with exit 2, not a crash.
  folder.Write("huge.txt", "set AreaSize 2147483647 2147483647\n");
  folder.Write("wide.txt", "set AreaSize 32768 10\n");
  // A device that never ends, behind a shape file's name.
  std::filesystem::create_symlink("/dev/zero", folder.Path("zero.dat"));
  CommandResult dumped =
      RunProgram("timeout 60 " MORVANE_CLI_PATH, "dump " + folder.Path("zero.dat"));
  EXPECT_EQ(dumped.exitCode, 1);
  EXPECT_EQ(dumped.output, "morvane-cli: Unable to read " + folder.Path("zero.dat") +
                               ": it is not a regular file.\n");
  for (const char* script : {"huge.txt", "wide.txt"}) {
    CommandResult played = RunCli("play " + folder.Path(script));
    EXPECT_EQ(played.exitCode, 2) << script;
    // substr drops the script's closing newline from the quoted line.
    EXPECT_EQ(played.output, "morvane-cli: " + folder.Path(script) + ": line 1: cannot play \"" +
                                 folder.Read(script).substr(0, folder.Read(script).size() - 1) +
                                 "\"\n");
  }
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the address sanitizer through __has_feature and GCC through __SANITIZE_ADDRESS__;
// either one skips the memory-limit cases.
#define MORVANE_ADDRESS_SANITIZER 1
#endif
#endif
#if !defined(__SANITIZE_ADDRESS__) && !defined(MORVANE_ADDRESS_SANITIZER)
  // An area the limits allow, in a process with too little memory for it
  // (the address sanitizer reserves more than the limit by itself).
  folder.Write("big.txt", "set AreaSize 10000 10000\n");
  // ulimit -v counts kilobytes, so 262144 is 256 MiB; exec makes the program the shell's own
  // process, so the limit applies to it and its exit code comes back directly.
  CommandResult starved = RunProgram("ulimit -v 262144; exec " MORVANE_CLI_PATH,
                                     "play " + folder.Path("big.txt"));
  EXPECT_EQ(starved.exitCode, 1);
  EXPECT_EQ(starved.output, "morvane-cli: there is not enough memory to go on.\n");
#endif
}

// Under ulimit -f a write that would pass the limit fails with a message,
// as on a full disk, instead of the signal killing the program half-way.
TEST(MorvaneCliTest, AFileSizeLimitIsAWriteErrorThatKeepsTheOldFile) {
  testing::TempFolder folder;
  folder.Write("in.dat", testing::SavedDataFile({testing::MakeRectangle(10, 20, 110, 70)}));
  folder.Write("out.frm", "the old form");
  const testing::ChildResult converted = testing::RunChild(
      MORVANE_CLI_PATH, {"convert", folder.Path("in.dat"), folder.Path("out.frm"), "--kind", "vb5"},
      testing::WithFileSizeLimit(64));
  // WithFileSizeLimit(64) allows 64 bytes. killedBy 0 shows no signal ended the program: the write
  // failed as File too large, out.frm keeps its old text, and no leftover file remains.
  EXPECT_EQ(converted.killedBy, 0);
  EXPECT_EQ(converted.exitCode, 1);
  EXPECT_EQ(converted.errors,
            "morvane-cli: Unable to write " + folder.Path("out.frm") + ": File too large.\n");
  EXPECT_EQ(folder.Read("out.frm"), "the old form");
  EXPECT_EQ(folder.Listing(), "in.dat out.frm");
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(MORVANE_ADDRESS_SANITIZER)
// Ellipses over the whole 16-bit range, each a different box, all by one method.
std::string FullRangeEllipses(int count, int method) {
  std::string text = "//!Shaped Form Region Definition\r\n";
  for (int index = 0; index < count; ++index) {
    // Worked: index 1 gives inset 37 and the values -32731, -32694, 32730 and 32656. 3 * inset %
    // 2700 groups as (3 * inset) % 2700, and every inset is below 2700, so each value stays within
    // -32768 to 32767.
    const int inset = 37 * index % 2700;
    text += "//!3," + std::to_string(-32768 + inset) + "," + std::to_string(-32768 + 2 * inset) +
            "," + std::to_string(32767 - inset) + "," + std::to_string(32767 - 3 * inset % 2700) +
            ",0,0," + std::to_string(method) + "\r\n";
  }
  return text;
}

TEST(MorvaneCliTest, CompositionHoldsOneRowAtATimeAndAShapeBeyondMemoryIsOneLine) {
  testing::TempFolder folder;
  // A 256 MB process: 200 ellipses of 65,535 rows each are never held at once.
  folder.Write("united.cpp", FullRangeEllipses(200, 1));
  CommandResult united = RunProgram("ulimit -v 262144; exec " MORVANE_CLI_PATH,
                                    "rects " + folder.Path("united.cpp"));
  // Only the first 200 characters are shown on failure, since a passing union prints a long list
  // of rectangles.
  EXPECT_EQ(united.exitCode, 0) << united.output.substr(0, 200);
  EXPECT_TRUE(united.output.starts_with("rects ")) << united.output.substr(0, 200);
  // Their symmetric difference has millions of rectangles: too many to
  // hold, which is said, never printed as an empty shape.
  folder.Write("crossed.cpp", FullRangeEllipses(200, 2));
  CommandResult crossed = RunProgram("ulimit -v 262144; exec " MORVANE_CLI_PATH,
                                     "rects " + folder.Path("crossed.cpp"));
  EXPECT_EQ(crossed.exitCode, 1);
  EXPECT_EQ(crossed.output, "morvane-cli: there is not enough memory to go on.\n");
}
#endif

// Edit mode from a script: a side dragged across the other, the numerical
// editor's boxes with the Delete key typed into them, and a control the
// user cannot reach.
TEST(MorvaneCliTest, PlayEditsObjectsGraphicallyAndByNumbers) {
  testing::TempFolder folder;
  folder.Write("edit.txt",
               "press 1 0 10 10\nrelease 1 0 10 10\nmove 0 0 50 40\n"
               "press 1 0 50 40\nrelease 1 0 50 40\n"
               "command EditMode\nmove 0 0 49 25\nprint status\n"
               "press 1 0 49 25\nrelease 1 0 49 25\nmove 0 0 5 25\n"
               "press 1 0 5 25\nrelease 1 0 5 25\nprint dump\n"
               "command ModeSwap\nedit X1 50\nedit X2 10\nkey 46 0\nprint edit\n"
               "command ModeSwap\nprint dump\nprint edit\n"
               "command ModeSwap\nclick PolyAdd\nprint edit\n");
  CommandResult played = RunCli("play " + folder.Path("edit.txt"));
  EXPECT_EQ(played.exitCode, 2);
  // Worked: the rectangle 10,10 to 50,40 has its right side, picked at 49,25, dragged past the
  // left side to x 5, so the sides swap and it dumps as left 5, right 10. Typed X1 50 and X2 10
  // apply as left 10, right 50. Delete after them leaves both boxes as typed. click PolyAdd, the
  // script's 24th line, is refused with exit 2.
  EXPECT_EQ(played.output,
            "status: Click to start adjusting, then click again to finish\nreadout: 49,25\n"
            "'!0,10,5,10,40,0,0,1\n"
            "mode: Graphical\ncurrent: 1\nreset: enabled\ntype: 0\nmethod: 1\n"
            "X1=50\nY1=10\nX2=10\nY2=40\n"
            "'!0,10,10,50,40,0,0,1\nmode: Numerical\ncurrent: 1\nreset: disabled\n"
            "morvane-cli: " + folder.Path("edit.txt") + ": line 24: cannot play \"click PolyAdd\"\n");
}

// A polygon's points from a script: right clicks add and remove them, a
// Shift-click selects the next object under the pointer, and the point list
// takes a typed point that applies rounded.
TEST(MorvaneCliTest, PlayReshapesAPolygonAndWalksItsPointList) {
  testing::TempFolder folder;
  folder.Write("polygon.txt",
               "command Polygon\n"
               "press 1 0 0 0\nrelease 1 0 0 0\npress 1 0 100 0\nrelease 1 0 100 0\n"
               "press 1 0 100 100\nrelease 1 0 100 100\npress 1 0 0 100\nrelease 1 0 0 100\n"
               "press 2 0 0 100\nrelease 2 0 0 100\n"
               "command Rectangle\nset DrawMode ClickDrag\n"
               "press 1 0 20 20\nmove 1 0 60 60\nrelease 1 0 60 60\n"
               "command EditMode\n"
               "press 2 0 50 2\nrelease 2 0 50 2\npress 2 0 1 1\nrelease 2 0 1 1\n"
               "press 2 0 200 150\nrelease 2 0 200 150\nprint dump\n"
               "press 1 1 50 50\nrelease 1 1 50 50\nprint edit\ncommand Previous\n"
               "command ModeSwap\nselect PolyPointsList 2\nedit PolyX 12.5\nedit PolyY 20\n"
               "click PolyAdd\nprint edit\ncommand Next\nprint dump\n");
  CommandResult played = RunCli("play " + folder.Path("polygon.txt"));
  EXPECT_EQ(played.exitCode, 0) << played.output;
  // Worked: right clicks at 50,2 and 200,150 add points and one at 1,1 removes the corner 0,0. A
  // Shift-click at 50,50, inside both objects, moves from the polygon to the rectangle (current
  // 2), and Previous returns to it. The typed point 12.5,20 is listed as entered but dumps as
  // 12,20.
  EXPECT_EQ(played.output,
            "'!1,1,0,0,0,0,0,1\n'!:50,2,100,0,200,150,100,100,0,100,End\n"
            "'!0,20,20,60,60,0,0,1\n"
            "mode: Numerical\ncurrent: 2\nreset: disabled\n"
            "mode: Graphical\ncurrent: 1\nreset: enabled\ntype: 1\nmethod: 1\n"
            "PolyX=12.5\nPolyY=20\n"
            "list: (50),(2) (100),(0) (200),(150) (100),(100) (0),(100) (12.5),(20)\n"
            "fill: Alternate\n"
            "'!1,1,0,0,0,0,0,1\n'!:50,2,100,0,200,150,100,100,0,100,12,20,End\n"
            "'!0,20,20,60,60,0,0,1\n");
}

// Reads a written file back at 15 twips per pixel each way. A failed read or parse gives an empty
// list, so the caller's region checks fail instead of the test crashing.
DrawingObjectList ReadBack(const std::string& path, FileKind fileKind) {
  Expected<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return {};
  ReadOutcome<ShapeFileContent> content =
      ReadShapeFile(*bytes, fileKind, path, 15, 15, ReadAnswers{});
  return content ? content->objects : DrawingObjectList{};
}

// A white picture with a black square and a black disc.
Raster TwoBlobs() {
  Raster picture(40, 30, 0xFFFFFF);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool square = x >= 5 && x < 15 && y >= 5 && y < 15;
      // The square covers x and y from 5 to 14; the disc is every pixel whose squared distance
      // from 28,18 is at most 36, a radius of 6.
      const bool disc = (x - 28) * (x - 28) + (y - 18) * (y - 18) <= 36;
      if (square || disc) picture.SetPixel(x, y, 0);
    }
  }
  return picture;
}

TEST(MorvaneCliTest, TraceWritesAShapeThatOpensAndCoversThePicture) {
  testing::TempFolder folder;
  const Raster picture = TwoBlobs();
  ASSERT_TRUE(CliPictures().Save(picture, folder.Path("blobs.png")).ok());

  // Rectangles cover exactly the ink.
  CommandResult result =
      RunCli("trace " + folder.Path("blobs.png") + " " + folder.Path("rects.dat") + " --method rect");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const Region covered = ComposeShapeRegion(ReadBack(folder.Path("rects.dat"), FileKind::DataFile));
  // The check runs two pixels past the picture's right and bottom, where nothing may be covered.
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 42; ++x) {
      const bool ink = x < 40 && y < 30 && picture.Pixel(x, y) == 0;
      EXPECT_EQ(covered.Contains(x, y), ink) << x << "," << y;
    }
  }

  // Outlines: one polygon a blob, in the order traced, XOR as asked.
  result = RunCli("trace " + folder.Path("blobs.png") + " " + folder.Path("outline.frm") +
                  " --combine xor --dump");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  // --dump prints the traced outlines, the square's first, starting at its corner 5,5.
  EXPECT_EQ(result.output.rfind("poly 5,5 ", 0), 0u) << result.output;
  const DrawingObjectList outline = ReadBack(folder.Path("outline.frm"), FileKind::VisualBasic5);
  ASSERT_EQ(outline.size(), 2u);
  EXPECT_EQ(outline[1]->Method, CombineMethod::Xor);
  const Region shape = ComposeShapeRegion(outline);
  EXPECT_TRUE(shape.Contains(10, 10));
  // 28,18 is the disc's centre and 20,10 lies between the blobs.
  EXPECT_TRUE(shape.Contains(28, 18));
  EXPECT_FALSE(shape.Contains(20, 10));

  // An area that holds only the square traces only the square.
  result = RunCli("trace " + folder.Path("blobs.png") + " " + folder.Path("square.dat") +
                  " --area 0,0,20,20 --dump");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  // No line starting with poly after the first shows the disc was left out.
  EXPECT_EQ(result.output.find("\npoly"), std::string::npos) << result.output;

  // Each of these option sets, like the missing picture after them, ends with exit 1, and bad.dat
  // is never written.
  const char* faults[] = {"--area 1,2,3", "--solid 0 --transparent 0xFFFFFF",
                          "--method fancy"};
  for (const char* fault : faults) {
    result = RunCli("trace " + folder.Path("blobs.png") + " " + folder.Path("bad.dat") + " " +
                    fault);
    EXPECT_EQ(result.exitCode, 1) << fault;
  }
  result = RunCli("trace " + folder.Path("missing.png") + " " + folder.Path("bad.dat"));
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(folder.Listing().find("bad.dat"), std::string::npos);
}

TEST(MorvaneCliTest, ExactTracingComposesToThePicturesInk) {
  // A ring round a dot, squares touching at a corner, a one-pixel diagonal.
  Raster picture(24, 16, 0xFFFFFF);
  for (int y = 2; y < 13; ++y) {
    for (int x = 2; x < 13; ++x) {
      // ring is the distance from 7,7 along the larger axis: values 5 and 4 give a frame two
      // pixels thick round a hole of values 1 to 3, and 0 is the dot inside the hole.
      const int ring = std::max(std::abs(x - 7), std::abs(y - 7));
      if (ring == 5 || ring == 4 || ring == 0) picture.SetPixel(x, y, 0);
    }
  }
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // The two 3 by 3 squares, x 15 to 17 over y 1 to 3 and x 18 to 20 over y 4 to 6, meet only
      // at a corner.
      picture.SetPixel(15 + i, 1 + j, 0);
      picture.SetPixel(18 + i, 4 + j, 0);
    }
  }
  // i % 8 equals i here, so this draws the diagonal from 14,8 to 21,15.
  for (int i = 0; i < 8; ++i) picture.SetPixel(14 + i, 8 + i % 8, 0);
  testing::TempFolder folder;
  ASSERT_TRUE(CliPictures().Save(picture, folder.Path("ink.png")).ok());
  const CommandResult result = RunCli("trace " + folder.Path("ink.png") + " " + folder.Path("ink.dat") +
                                      " --method exact --no-auto-try");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const DrawingObjectList objects = ReadBack(folder.Path("ink.dat"), FileKind::DataFile);
  const Region shape = ComposeShapeRegion(objects);
  // The comparison runs one pixel beyond every side, so any spill outside the picture also fails.
  for (int y = -1; y < 20; ++y) {
    for (int x = -1; x < 28; ++x) {
      const bool ink = x >= 0 && y >= 0 && x < 24 && y < 16 && picture.Pixel(x, y) == 0;
      EXPECT_EQ(shape.Contains(x, y), ink) << x << "," << y;
    }
  }
  // Only the ring's hole goes in with XOR.
  const auto holes = std::count_if(objects.begin(), objects.end(),
                                   [](const DrawingObjectRef& object) { return object->Method == CombineMethod::Xor; });
  EXPECT_EQ(holes, 1);
}

// White pictures and areas with no ink leave nothing to trace; a side of 32767 is one over the
// tracer's limit. Each case is tried with two output kinds, and the unchanged listing shows
// nothing was written.
TEST(MorvaneCliTest, TraceWritesNothingWhenNothingIsTracedOrThePictureIsTooLarge) {
  testing::TempFolder folder;
  ASSERT_TRUE(CliPictures().Save(TwoBlobs(), folder.Path("blobs.png")).ok());
  ASSERT_TRUE(CliPictures().Save(Raster(8, 6, 0xFFFFFF), folder.Path("white.png")).ok());
  ASSERT_TRUE(CliPictures().Save(Raster(32767, 1, 0xFFFFFF), folder.Path("wide.png")).ok());
  ASSERT_TRUE(CliPictures().Save(Raster(1, 32767, 0xFFFFFF), folder.Path("tall.png")).ok());
  const std::string listing = folder.Listing();
  struct Case {
    std::string arguments;  // after the picture and the output
    std::string picture;
    std::string message;
  };
  const std::string nothing = ": No more edges to trace.\n";
  const std::string tooLarge = " pixels; the tracer takes at most 32766 a side.\n";
  const Case cases[] = {
      {"", "white.png", nothing},
      {"--method rect", "white.png", nothing},
      {"--area 30,0,40,10", "blobs.png", nothing},
      {"--method rect --area 30,0,40,10", "blobs.png", nothing},
      {"", "wide.png", ": the picture is 32767 x 1" + tooLarge},
      {"", "tall.png", ": the picture is 1 x 32767" + tooLarge},
  };
  for (const Case& c : cases) {
    for (const char* output : {"out.frm", "out.cpp"}) {
      CommandResult result = RunCli("trace " + folder.Path(c.picture) + " " + folder.Path(output) +
                                    " " + c.arguments);
      EXPECT_EQ(result.exitCode, 1) << c.arguments << " " << output;
      EXPECT_EQ(result.output, "morvane-cli: " + folder.Path(c.picture) + c.message);
    }
  }
  EXPECT_EQ(folder.Listing(), listing);

}

TEST(MorvaneCliTest, TraceShowsItsProgressOnlyOnATerminalAtMostTenTimesASecond) {
  testing::TempFolder folder;
  // A large white picture has nothing to trace but takes long enough to show progress; when piped,
  // only the error is printed.
  ASSERT_TRUE(CliPictures().Save(Raster(1100, 1000, 0xFFFFFF), folder.Path("large.png")).ok());
  const std::string error = "morvane-cli: " + folder.Path("large.png") + ": No more edges to trace.";
  const std::string arguments = "trace " + folder.Path("large.png") + " " + folder.Path("o.frm");
  CommandResult piped = RunCli(arguments);
  EXPECT_EQ(piped.exitCode, 1);
  EXPECT_EQ(piped.output, error + "\n");

  const auto start = std::chrono::steady_clock::now();
  CommandResult shown = RunCliOnTerminal(arguments);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(shown.exitCode, 1);
  // On the terminal the output begins with a carriage return and then "[".
  EXPECT_EQ(shown.output.rfind("\r[", 0), 0u) << shown.output;
  // After the progress line, the error starts a line of its own (the
  // terminal ends lines with CR LF).
  EXPECT_TRUE(shown.output.ends_with("\r\n" + error + "\r\n")) << shown.output;
  // Each status begins with a carriage return of its own; the latest one
  // held back is written at the end.
  const auto statuses = std::count(shown.output.begin(), shown.output.end(), '\r') - 2;
  // Two of the carriage returns end the last two lines, so the rest count status updates: at most
  // ten per elapsed second, plus the first one and the final held-back one.
  EXPECT_LE(statuses, 10 * elapsed.count() + 2) << shown.output;
}

TEST(MorvaneCliTest, RectangleFillAndExactTracingRefuseAsSoonAsTheShapeIsFull) {
  // A checkerboard: every inked pixel is a rectangle, or a blob, of its own,
  // one more than a shape holds.
  testing::BitmapFileSpec checkerboard{.width = 256, .height = 256, .palette = {0x000000, 0xFFFFFF}};
  for (int y = 0; y < 256; ++y) {
    // (x + y) % 2 picks palette entry 0, black, on every other pixel, so no two inked pixels share
    // a side.
    for (int x = 0; x < 256; ++x) checkerboard.pixels.push_back((x + y) % 2);
  }
  testing::TempFolder folder;
  folder.Write("board.bmp", testing::BitmapFileBytes(checkerboard));
  for (const char* method : {"rect", "exact"}) {
    CommandResult result = RunCli("trace " + folder.Path("board.bmp") + " " + folder.Path("rects.dat") +
                                  " --method " + method);
    EXPECT_EQ(result.exitCode, 1) << method;
    // Both methods stop with the full-shape message and leave no rects.dat behind.
    EXPECT_EQ(result.output, "morvane-cli: " + folder.Path("board.bmp") + ": " +
                                 std::string(kShapeFullMessage) + "\n");
    EXPECT_EQ(folder.Listing().find("rects.dat"), std::string::npos);
  }
}

TEST(MorvaneCliTest, ABitmapTracesAsThePictureThroughTheCodecs) {
  testing::TempFolder folder;
  const Raster picture = TwoBlobs();
  ASSERT_TRUE(CliPictures().Save(picture, folder.Path("blobs.png")).ok());
  testing::BitmapFileSpec bitmap{.width = picture.Width(), .height = picture.Height(),
                                 .palette = {0x000000, 0xFFFFFF}};
  for (int y = 0; y < picture.Height(); ++y) {
    // Black pixels take palette entry 0 and all others entry 1, so the bitmap holds the same ink
    // as the PNG.
    for (int x = 0; x < picture.Width(); ++x) bitmap.pixels.push_back(picture.Pixel(x, y) == 0 ? 0 : 1);
  }
  folder.Write("blobs.bmp", testing::BitmapFileBytes(bitmap));
  for (const char* method : {"new", "original", "exact", "rect"}) {
    const std::string options = std::string(" --dump --method ") + method;
    CommandResult codecs = RunCli("trace " + folder.Path("blobs.png") + " " + folder.Path("a.dat") + options);
    CommandResult direct = RunCli("trace " + folder.Path("blobs.bmp") + " " + folder.Path("b.dat") + options);
    ASSERT_EQ(codecs.exitCode, 0) << codecs.output;
    EXPECT_EQ(direct.exitCode, 0);
    // Every method must give the same dump and the same data file from both pictures, so the
    // bitmap reader and the codecs agree pixel for pixel.
    EXPECT_EQ(direct.output, codecs.output) << method;
    EXPECT_EQ(folder.Read("b.dat"), folder.Read("a.dat")) << method;
  }
}

// A frame with an elliptic hole and a disc inside it.
const char kFrameWithDisc[] =
    "//!Shaped Form Region Definition\r\n//!0,3,2,60,41,0,0,1\r\n//!3,8,6,55,37,0,0,3\r\n"
    "//!3,22,15,40,28,0,0,1\r\n";

TEST(MorvaneCliTest, RectsAsJsonAndCArrayGiveTheSameRegion) {
  testing::TempFolder folder;
  folder.Write("shape.cpp", kFrameWithDisc);
  const Region shape = ComposeShapeRegion(ReadBack(folder.Path("shape.cpp"), FileKind::Cpp));

  const CommandResult json = RunCli("rects " + folder.Path("shape.cpp") + " --format json");
  ASSERT_EQ(json.exitCode, 0) << json.output;
  std::vector<RegionRect> parsed;
  int count = -1;
  // sscanf returning 1 shows the JSON starts with its count. Each rectangle is then read wherever
  // its x key begins, and width and height are turned back into right and bottom edges.
  ASSERT_EQ(std::sscanf(json.output.c_str(), "{\"count\": %d, \"rects\": [", &count), 1);
  for (size_t at = json.output.find("{\"x\""); at != std::string::npos;
       at = json.output.find("{\"x\"", at + 1)) {
    int x, y, width, height;
    ASSERT_EQ(std::sscanf(json.output.c_str() + at,
                          "{\"x\": %d, \"y\": %d, \"width\": %d, \"height\": %d}", &x, &y, &width,
                          &height),
              4);
    parsed.push_back({x, y, x + width, y + height});
  }
  EXPECT_EQ(static_cast<size_t>(count), parsed.size());
  // The rectangles must match the composed region's own, in the same order.
  EXPECT_EQ(parsed, shape.Rectangles());

  const CommandResult array = RunCli("rects " + folder.Path("shape.cpp") + " --format c-array");
  ASSERT_EQ(array.exitCode, 0) << array.output;
  // The C array states the same count, and its first row holds the same x, y, width and height.
  EXPECT_NE(array.output.find("static const int kShapeRectCount = " + std::to_string(count) + ";"),
            std::string::npos);
  const RegionRect first = parsed.front();
  EXPECT_NE(array.output.find("  {" + std::to_string(first.left) + ", " + std::to_string(first.top) +
                              ", " + std::to_string(first.right - first.left) + ", " +
                              std::to_string(first.bottom - first.top) + "},\n"),
            std::string::npos);

  folder.Write("empty.cpp", "//!Shaped Form Region Definition\r\n");
  EXPECT_EQ(RunCli("rects " + folder.Path("empty.cpp") + " --format json").output,
            "{\"count\": 0, \"rects\": []}\n");
  // An empty region still declares one row of zeros, because standard C allows no array of size
  // zero; the count of 0 says the row is not part of the shape.
  EXPECT_EQ(RunCli("rects " + folder.Path("empty.cpp") + " --format c-array").output,
            "/* The shape as 0 rectangles, top to bottom: x, y, width, height. */\n"
            "static const int kShapeRectCount = 0;\n"
            "static const int kShapeRects[1][4] = {\n  {0, 0, 0, 0},\n};\n");
  EXPECT_EQ(RunCli("rects " + folder.Path("shape.cpp") + " --format xml").exitCode, 1);
}

TEST(MorvaneCliTest, RenderSvgDrawsTheEditorsPixelsInAnSvgRenderer) {
  testing::TempFolder folder;
  folder.Write("shape.cpp", kFrameWithDisc);
  const Region shape = ComposeShapeRegion(ReadBack(folder.Path("shape.cpp"), FileKind::Cpp));
  CommandResult result = RunCli("render " + folder.Path("shape.cpp") + " " +
                                folder.Path("shape.svg") + " --svg --colour 0x00FF00");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  // rsvg-convert draws the SVG on white. The picture must be the region's bounding box, green
  // inside the region and white outside, pixel for pixel, offset by the box's left and top.
  result = RunProgram("rsvg-convert", "--background-color=white -o " + folder.Path("shape.png") +
                                          " " + folder.Path("shape.svg"));
  ASSERT_EQ(result.exitCode, 0) << result.output;
  Expected<Raster> picture = CliPictures().Load(folder.Path("shape.png"));
  ASSERT_TRUE(picture.ok()) << picture.message();
  const RegionRect box = shape.BoundingBox();
  ASSERT_EQ(picture->Width(), box.right - box.left);
  ASSERT_EQ(picture->Height(), box.bottom - box.top);
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      const Colour expected = shape.Contains(x, y) ? 0x00FF00u : 0xFFFFFFu;
      // The mask keeps only the low 24 bits of each pixel for the comparison.
      ASSERT_EQ(picture->Pixel(x - box.left, y - box.top) & 0xFFFFFF, expected) << x << "," << y;
    }
  }

  folder.Write("empty.cpp", "//!Shaped Form Region Definition\r\n");
  result = RunCli("render " + folder.Path("empty.cpp") + " " + folder.Path("empty.svg") + " --svg");
  // An empty shape and --svg with --outline are both refused; the listing shows neither empty.svg
  // nor x.svg was written.
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(RunCli("render " + folder.Path("shape.cpp") + " " + folder.Path("x.svg") +
                   " --svg --outline")
                .exitCode,
            1);
  EXPECT_EQ(folder.Listing(), "empty.cpp shape.cpp shape.png shape.svg");
}

// A script exports the outline as the editor's File menu does: the same SVG
// as render --svg writes, and an empty shape refused before any file is asked for.
TEST(MorvaneCliTest, PlayExportsTheOutlineAsRenderSvgWritesIt) {
  testing::TempFolder folder;
  folder.Write("shape.cpp", kFrameWithDisc);
  // choose answers the first export's file dialog; after New the second export is refused before
  // any file is asked for, as the message shows.
  folder.Write("export.txt", "choose " + folder.Path("played.svg") + " 1\ncommand ExportOutline\n"
                             "command New\ncommand ExportOutline\nprint messages\n");
  CommandResult result = RunCli("play " + folder.Path("export.txt") + " " + folder.Path("shape.cpp"));
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_EQ(result.output, "Morvane|The shape is empty: there is no outline to export.\n");
  result = RunCli("render " + folder.Path("shape.cpp") + " " + folder.Path("rendered.svg") + " --svg");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  // The played export and render --svg must match byte for byte.
  EXPECT_EQ(folder.Read("played.svg"), folder.Read("rendered.svg"));
}

}  // namespace
}  // namespace morvane
