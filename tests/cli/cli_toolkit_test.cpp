// morvane-cli convert's toolkit kinds: the code each writes, to a file and
// to standard output, and the shapes a kind refuses.
#include <gtest/gtest.h>

#include <string>

#include "cli_runner.h"
#include "shapefiles/writer_test_shapes.h"
#include "support/temp_folder.h"

namespace morvane {
namespace {

using testing::CommandResult;
using testing::RunCli;
using testing::RunCliForItsOutput;
using testing::TempFolder;

struct KindFile {
  const char* kind;
  const char* file;  // its name starts the code's names: "shape"
};

constexpr KindFile kKindFiles[] = {
    {"qt", "shape.h"},    {"gtk3", "shape.h"}, {"x11", "shape.h"},
    {"sdl2", "shape.h"},  {"pyqt", "shape.py"}, {"css", "shape.css"},
};

std::string GoldenShape() { return std::string(MORVANE_TEST_DATA) + "/golden/toolkit/shape.pas"; }

std::string UnitOf(const std::string& objectLines) {
  return "unit shape;\r\n//!Shaped Form Region Definition\r\n" + objectLines + "end.\r\n";
}

// Two rectangles, one reaching left of the window's corner. Standard output
// names the code after the input, here the same name.
TEST(CliToolkitTest, EachKindWritesItsGoldenFileToAFileAndToStandardOutput) {
  TempFolder folder;
  for (const KindFile& kind : kKindFiles) {
    SCOPED_TRACE(kind.kind);
    const std::string golden =
        testing::ReadGolden("toolkit/" + std::string(kind.kind) + "/" + kind.file);
    const std::string arguments = "convert " + GoldenShape() + " ";
    const CommandResult toFile =
        RunCli(arguments + folder.Path(kind.file) + " --kind " + kind.kind);
    ASSERT_EQ(toFile.exitCode, 0) << toFile.output;
    testing::ExpectSameText(folder.Read(kind.file), golden);
    const CommandResult piped = RunCliForItsOutput(arguments + "- --kind " + kind.kind);
    EXPECT_EQ(piped.exitCode, 0);
    testing::ExpectSameText(piped.output, golden);
  }
}

TEST(CliToolkitTest, AShapeThatCannotShowIsRefusedAndNothingIsWritten) {
  TempFolder folder;
  // A rectangle of no width, and one wholly left of the window's corner.
  folder.Write("empty.pas", UnitOf("//!0,0,5,5,9,0,0,1\r\n"));
  folder.Write("left.pas", UnitOf("//!0,0,-10,-1,5,0,0,1\r\n"));
  const std::string listing = folder.Listing();
  const auto refusal = [&folder](const std::string& shape, const std::string& message) {
    return "morvane-cli: " + folder.Path(shape) + ": " + message + "\n";
  };
  for (const KindFile& kind : kKindFiles) {
    SCOPED_TRACE(kind.kind);
    const CommandResult refused = RunCli("convert " + folder.Path("empty.pas") + " " +
                                         folder.Path(kind.file) + " --kind " + kind.kind);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.output,
              refusal("empty.pas", "The shape is empty: there is no region to write."));
    EXPECT_EQ(folder.Listing(), listing);
  }
  const CommandResult sdl =
      RunCli("convert " + folder.Path("left.pas") + " " + folder.Path("shape.h") + " --kind sdl2");
  EXPECT_EQ(sdl.exitCode, 1);
  EXPECT_EQ(sdl.output, refusal("left.pas",
                                "The shape has no pixel at x and y of 0 or more: an SDL window "
                                "cannot show it."));
  EXPECT_EQ(folder.Listing(), listing);
}

// 22,500 ellipses of five rectangles each: the rectangles are one array of
// data, not a call each, so the header still compiles in about a second.
TEST(CliToolkitTest, AHeaderOfOverAHundredThousandRectanglesCompiles) {
  TempFolder folder;
  std::string objects;
  for (int row = 0; row < 150; ++row) {
    for (int column = 0; column < 150; ++column) {
      objects += "//!3," + std::to_string(row * 12) + "," + std::to_string(column * 12) + "," +
                 std::to_string(column * 12 + 10) + "," + std::to_string(row * 12 + 10) +
                 ",0,0,2\r\n";
    }
  }
  folder.Write("many.pas", UnitOf(objects));
  const CommandResult written =
      RunCli("convert " + folder.Path("many.pas") + " " + folder.Path("many.h") + " --kind x11");
  ASSERT_EQ(written.exitCode, 0) << written.output;
  const std::string header = folder.Read("many.h");
  EXPECT_NE(header.find("static const int many_count = 112500;"), std::string::npos);
  const CommandResult compiled =
      testing::RunProgram(MORVANE_SYSTEM_COMPILER, "-x c -std=c99 -fsyntax-only -Wall -Werror -include " +
                                                       folder.Path("many.h") + " /dev/null");
  EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
}

}  // namespace
}  // namespace morvane
