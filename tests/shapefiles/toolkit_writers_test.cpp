// The toolkit writers on plain data: the identifier a file's names start
// with, what each toolkit cannot hold, and a source name that must stay
// inside the opening comment.
#include "shapefiles/toolkit_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvane {
namespace {

TEST(ToolkitWritersTest, TheNameIsTheFilesBaseNameMadeAnIdentifier) {
  struct Case {
    const char* path;
    const char* name;
  };
  const Case cases[] = {
      {"shape.h", "shape"},
      {"/home/me/forms/Main_Window.py", "Main_Window"},
      {"C:\\forms\\Form1.css", "Form1"},
      {"my shape.v2.h", "my_shape_v2"},
      {"3d-window.h", "_3d_window"},
      {"fen\xc3\xaatre \xf0\x9f\x98\x80.h", "fen_tre__"},
      {"noextension", "noextension"},
      {".hidden", "_hidden"},
      {"folder.d/", "shape"},
      {"", "shape"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToolkitShapeName(c.path), c.name) << c.path;
  }
}

ToolkitShape ShapeOf(std::vector<ToolkitRectangle> rectangles) {
  return {"shape", "shape.dat", std::move(rectangles), "M0 0H1V1H0Z"};
}

TEST(ToolkitWritersTest, X11RefusesARectangleAnXRectangleCannotHold) {
  const std::string limits =
      " pixels, is beyond what an X11 rectangle holds (x and y from -32768 to 32767, width and "
      "height up to 65535).";
  const struct {
    ToolkitRectangle rectangle;
    std::string refusal;  // empty: written
  } cases[] = {
      {{-32768, -32768, 65535, 65535}, ""},
      {{32767, 32767, 1, 1}, ""},
      {{-32769, 0, 1, 1}, "The shape's rectangle at x -32769, y 0, 1 by 1" + limits},
      {{0, 32768, 1, 1}, "The shape's rectangle at x 0, y 32768, 1 by 1" + limits},
      {{0, 0, 65536, 1}, "The shape's rectangle at x 0, y 0, 65536 by 1" + limits},
      {{0, 0, 1, 65536}, "The shape's rectangle at x 0, y 0, 1 by 65536" + limits},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    const Expected<std::string> header = WriteX11Header(ShapeOf({{0, -1, 1, 1}, c.rectangle}));
    if (c.refusal.empty()) {
      EXPECT_TRUE(header.ok()) << header.message();
    } else {
      ASSERT_FALSE(header.ok());
      EXPECT_EQ(header.message(), c.refusal);
    }
  }
}

// An SDL window starts at its corner: the mask holds what lies at x and y
// of 0 or more, out to the shape's right and bottom edges.
TEST(ToolkitWritersTest, SdlKeepsThePartAtXAndYOfZeroOrMore) {
  const Expected<std::string> header =
      WriteSdl2Header(ShapeOf({{-5, -5, 20, 3}, {-4, 0, 6, 2}, {3, 4, 2, 1}, {-9, 6, 4, 1}}));
  ASSERT_TRUE(header.ok()) << header.message();
  EXPECT_NE(header->find("static const SDL_Rect shape_rects[] = {\n"
                         "    {0, 0, 2, 2},\n"
                         "    {3, 4, 2, 1},\n"
                         "};\n"),
            std::string::npos)
      << *header;
  EXPECT_NE(header->find("SDL_CreateRGBSurfaceWithFormat(0, 15, 7, 32, SDL_PIXELFORMAT_ARGB8888)"),
            std::string::npos)
      << *header;

  const std::string refusal =
      "The shape has no pixel at x and y of 0 or more: an SDL window cannot show it.";
  for (const ToolkitRectangle& hidden :
       {ToolkitRectangle{-3, 0, 3, 2}, ToolkitRectangle{0, -2, 4, 2}, ToolkitRectangle{-8, -8, 4, 4}}) {
    const Expected<std::string> refused = WriteSdl2Header(ShapeOf({hidden}));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.message(), refusal);
  }
}

// Whatever the source file is called, only the first line of the opening
// comment changes: the name can neither end the comment nor start a line.
TEST(ToolkitWritersTest, ASourceNameStaysInsideTheOpeningComment) {
  const std::string hostileNames[] = {
      "a*/ int injected; /*.frm",
      "*/\n#include <stdlib.h>\n/*",
      "line\r\nimport os\n# .dat",
      "x**/\x1b[2J\xe2\x80\xa8\xff.pas",
  };
  for (const ToolkitKindRow& row : ToolkitKindRows()) {
    ToolkitShape shape = ShapeOf({{0, 0, 4, 2}});
    shape.sourceName = "plain.frm";
    const Expected<std::string> plain = row.write(shape);
    ASSERT_TRUE(plain.ok());
    const std::string plainRest = plain->substr(plain->find('\n'));
    for (const std::string& name : hostileNames) {
      SCOPED_TRACE(std::string(row.cliName) + " " + name);
      shape.sourceName = name;
      const Expected<std::string> written = row.write(shape);
      ASSERT_TRUE(written.ok());
      const size_t lineEnd = written->find('\n');
      EXPECT_EQ(written->substr(lineEnd), plainRest);
      const std::string firstLine = written->substr(0, lineEnd);
      // Python's comment runs to the end of the line, whatever it holds.
      if (row.kind != ToolkitKind::PyQt) {
        EXPECT_EQ(firstLine.find("*/"), std::string::npos) << firstLine;
      }
      for (unsigned char c : firstLine) EXPECT_TRUE(c >= 0x20 && c != 0x7F) << firstLine;
    }
  }
}

}  // namespace
}  // namespace morvane
