/*
 * Checks BuildShapeFiles, which turns a document into the output files for one file kind, each
 * with a path and bytes. Tests compare those files with golden texts and with the single-format
 * writers. They read every kind back through ReadShapeFile to confirm the objects survive, and
 * check companion names, refusals, the progress callback and the largest shape a document holds.
 * Kinds are walked by number from 1 to 5 through FileKindFromNumber.
 */
#include "shapefiles/shape_file_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shapefiles/cpp_writer.h"
#include "shapefiles/data_file.h"
#include "shapefiles/delphi_writer.h"
#include "shapefiles/shape_file_reader.h"
#include "support/drawing_objects.h"
#include "support/text_lines.h"
#include "writer_test_shapes.h"

namespace morvane {
namespace {

using testing::FourObjectsDocument;
using testing::GoldenSettings;
using testing::MakePolygon;
using testing::MakeRectangle;

std::vector<std::string> PathsOf(const std::vector<OutputFile>& files) {
  std::vector<std::string> paths;
  // Paths are kept in output order, so a test can check both which files come out and which comes
  // first.
  for (const OutputFile& file : files) paths.push_back(file.path);
  return paths;
}

// at(0) throws std::out_of_range if SplitLines yields no line at all.
std::string FirstLine(const std::string& text) { return std::string(SplitLines(text).at(0)); }

TEST(ShapeFileWriterTest, EachKindGivesItsFilesCompanionFirst) {
  const ShapeDocument document = FourObjectsDocument();
  const WriterSettings settings = GoldenSettings();

  // An empty progress callback is passed as {} throughout this test.
  auto form = BuildShapeFiles(document, FileKind::VisualBasic5, "/s/Four.frm", settings, {});
  ASSERT_TRUE(form.ok());
  EXPECT_EQ(PathsOf(*form), std::vector<std::string>{"/s/Four.frm"});
  testing::ExpectSameText((*form)[0].bytes, testing::ReadGolden("four_objects.frm"));

  auto data = BuildShapeFiles(document, FileKind::DataFile, "/s/Four.dat", settings, {});
  ASSERT_TRUE(data.ok());
  EXPECT_EQ(PathsOf(*data), std::vector<std::string>{"/s/Four.dat"});
  EXPECT_EQ((*data)[0].bytes, WriteDataFile(document, {}));

  auto delphi = BuildShapeFiles(document, FileKind::Delphi, "/s/Four.pas", settings, {});
  ASSERT_TRUE(delphi.ok());
  // Delphi writes the .dfm companion before the .pas unit, and C++ writes its header before the
  // source.
  EXPECT_EQ(PathsOf(*delphi), (std::vector<std::string>{"/s/Four.dfm", "/s/Four.pas"}));
  EXPECT_EQ((*delphi)[0].bytes, WriteDelphiFormFile(document));
  testing::ExpectSameText((*delphi)[1].bytes, testing::ReadGolden("four_objects.pas"));

  auto cpp = BuildShapeFiles(document, FileKind::Cpp, "/s/Four.cpp", settings, {});
  ASSERT_TRUE(cpp.ok());
  EXPECT_EQ(PathsOf(*cpp), (std::vector<std::string>{"/s/Four.h", "/s/Four.cpp"}));
  testing::ExpectSameText((*cpp)[0].bytes, testing::ReadGolden("four_objects.h"));
  testing::ExpectSameText((*cpp)[1].bytes, testing::ReadGolden("four_objects.cpp"));
}

TEST(ShapeFileWriterTest, EveryKindReadsBackAsTheSameObjects) {
  ShapeDocument document = FourObjectsDocument();
  DrawingObjectRef longPolygon = MakePolygon({}, CombineMethod::Xor, FillMode::Winding);
  // The 126 points run x from -60 to 65 with y cycling from 0 to 6. That is one more than the 125
  // points a form line holds, so the list spans two lines.
  for (int index = 0; index < 126; ++index) {
    longPolygon->PolyPoints.push_back(
        {static_cast<int16_t>(index - 60), static_cast<int16_t>(index % 7)});
  }
  document.DrawingObjects.push_back(longPolygon);
  // The Not rectangle has negative corners, so negative coordinates must also survive every kind.
  document.DrawingObjects.push_back(MakeRectangle(-10, -5, 40, 30, CombineMethod::Not));
  // The extent is recomputed after adding objects because the form header is sized from it.
  document.ComputeShapeExtent();

  for (int number = 1; number <= 5; ++number) {
    const FileKind fileKind = FileKindFromNumber(number);
    auto files = BuildShapeFiles(document, fileKind, "/s/Shape.x", {}, {});
    ASSERT_TRUE(files.ok());
    // Only the last file is read back, since any companion comes first and the objects are in the
    // last file.
    auto content = ReadShapeFile(files->back().bytes, fileKind, "/s/Shape.x", 15, 15, ReadAnswers{});
    ASSERT_TRUE(content.ok()) << "kind " << number << ": " << content.message();
    ASSERT_EQ(content->objects.size(), document.DrawingObjects.size()) << "kind " << number;
    for (size_t index = 0; index < content->objects.size(); ++index) {
      EXPECT_EQ(*content->objects[index], *document.DrawingObjects[index])
          << "kind " << number << ", object " << index + 1;
    }
  }
}

TEST(ShapeFileWriterTest, CompanionsAndNamesComeFromTheFileNameOnly) {
  struct Case {
    FileKind fileKind;
    std::string path;
    std::string companion;
    std::string firstLine;  // of the unit or source
  };
  // The companion takes the file's stem with its own extension. A dot in a folder name is not an
  // extension, and a name with none gets none added. Only the last dot of the name is cut, so
  // "a.b.pas" gives the unit "a.b".
  const Case cases[] = {
      {FileKind::Delphi, "C:\\Shapes\\Round.pas", "C:\\Shapes\\Round.dfm", "unit Round;"},
      {FileKind::Delphi, "/home/u/Round.pas", "/home/u/Round.dfm", "unit Round;"},
      // The kind chosen, not the extension typed, decides.
      {FileKind::Delphi, "/home/u/shape.frm", "/home/u/shape.dfm", "unit shape;"},
      {FileKind::Delphi, "/home/my.shapes/Round", "/home/my.shapes/Round.dfm", "unit Round;"},
      {FileKind::Delphi, "/home/u/a.b.pas", "/home/u/a.b.dfm", "unit a.b;"},
      {FileKind::Cpp, "C:\\Work\\Shape.cpp", "C:\\Work\\Shape.h", "#include \"Shape.h\""},
      {FileKind::Cpp, "/home/my.shapes/Shape", "/home/my.shapes/Shape.h", "#include \"Shape.h\""},
  };
  const ShapeDocument document = FourObjectsDocument();
  for (const Case& testCase : cases) {
    auto files = BuildShapeFiles(document, testCase.fileKind, testCase.path, {}, {});
    ASSERT_TRUE(files.ok()) << testCase.path;
    EXPECT_EQ(PathsOf(*files), (std::vector<std::string>{testCase.companion, testCase.path}));
    EXPECT_EQ(FirstLine((*files)[1].bytes), testCase.firstLine);
  }
}

TEST(ShapeFileWriterTest, RefusesWhatCannotBeSaved) {
  struct Case {
    FileKind fileKind;
    std::string path;
    std::string message;
  };
  const Case cases[] = {
      {FileKind::Delphi, "/s/Round.dfm",
       "Unable to save /s/Round.dfm. Its Delphi form file would have the same name; choose a "
       "name that does not end in \".dfm\"."},
      {FileKind::Cpp, "C:\\Work\\Shape.h",
       "Unable to save C:\\Work\\Shape.h. Its C++ header would have the same name; choose a name "
       "that does not end in \".h\"."},
      {FileKind::VisualBasic4, "/s/Tall.frm",
       "Unable to save /s/Tall.frm. The shape does not fit a Visual Basic form: its height of "
       "40410 twips is beyond the form header's limit of 32767."},
      {static_cast<FileKind>(0), "/s/Shape.frm",
       "Unable to save /s/Shape.frm. There is no file kind 0; the kinds are 1 to 5."},
      {static_cast<FileKind>(6), "/s/Shape.frm",
       "Unable to save /s/Shape.frm. There is no file kind 6; the kinds are 1 to 5."},
  };
  ShapeDocument document;
  // A height of 2667 pixels is 40005 twips, and a VisualBasic4 form adds 405 more for frame and
  // caption, giving the 40410 in the message.
  document.DrawingObjects = {MakeRectangle(0, 0, 10, 2667)};
  document.ComputeShapeExtent();
  for (const Case& testCase : cases) {
    int progressCalls = 0;
    auto files = BuildShapeFiles(document, testCase.fileKind, testCase.path, {},
                                 [&](int) { ++progressCalls; });
    ASSERT_FALSE(files.ok()) << testCase.path;
    EXPECT_EQ(files.message(), testCase.message);
    // Every refusal comes before any object is written, so the callback is never called.
    EXPECT_EQ(progressCalls, 0);
  }
}

TEST(ShapeFileWriterTest, ProgressFollowsEveryObjectOfEveryKind) {
  const ShapeDocument document = FourObjectsDocument();
  for (int number = 1; number <= 5; ++number) {
    const FileKind fileKind = FileKindFromNumber(number);
    std::vector<int> reported;
    auto files = BuildShapeFiles(document, fileKind, "/s/Four.x", {},
                                 [&](int objectsDone) { reported.push_back(objectsDone); });
    ASSERT_TRUE(files.ok());
    // For each kind, the count of objects done is reported after each of the four objects.
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 3, 4})) << "kind " << number;
  }
}

TEST(ShapeFileWriterTest, TheLargestShapeIsWrittenWhole) {
  // As many objects as a document holds, the last a polygon of as many
  // points as a polygon holds.
  ShapeDocument document;
  // kMaxObjects - 1 rectangles plus the final polygon fill the document exactly.
  for (int index = 0; index < kMaxObjects - 1; ++index) {
    document.DrawingObjects.push_back(MakeRectangle(0, 0, 10, 10));
  }
  DrawingObjectRef polygon = MakePolygon({});
  for (int index = 0; index < kMaxPolygonPoints; ++index) {
    polygon->PolyPoints.push_back(
        {static_cast<int16_t>(index % 200), static_cast<int16_t>(index / 200)});
  }
  document.DrawingObjects.push_back(polygon);
  document.ComputeShapeExtent();

  for (int number = 1; number <= 5; ++number) {
    const FileKind fileKind = FileKindFromNumber(number);
    int lastProgress = 0;
    auto files = BuildShapeFiles(document, fileKind, "/s/Big.x", {},
                                 [&](int objectsDone) { lastProgress = objectsDone; });
    ASSERT_TRUE(files.ok()) << "kind " << number;
    EXPECT_EQ(lastProgress, kMaxObjects);
  }
  auto form = BuildShapeFiles(document, FileKind::VisualBasic5, "/s/Big.frm", {}, {});
  const std::string& text = (*form)[0].bytes;
  // 262 full point lines of 125 and a last one of 17 points.
  size_t fullLines = 0;
  // Each "EndL" line end marks a point line that continues. 262 × 125 + 17 = 32767 points in all.
  for (size_t at = text.find("EndL\r\n"); at != std::string::npos;
       at = text.find("EndL\r\n", at + 1)) {
    ++fullLines;
  }
  EXPECT_EQ(fullLines, 262u);
  // Point 32749, the last on the 262nd line, is at 149,163. The next line opens with "'!:" and
  // point 32750 at 150,163.
  EXPECT_NE(text.find(",149,163,EndL\r\n'!:150,163,"), std::string::npos);
  EXPECT_NE(text.find(",166,163,End\r\n"), std::string::npos);
  // The point function's last case is index 32766, whose y is 32766 / 200, or 163.
  EXPECT_NE(text.find("    Case 32766\r\n        GP0Y = 163\r\n    End Select\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace morvane
