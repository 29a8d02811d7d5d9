/*
 * Checks ReadShapeFile on stored fixture files and on inline text for each file kind. The local
 * Read wraps the reader in ReadAskingUser so any question it raises goes to a FakeUserDialogs.
 * Read also passes a path that refusal messages name, and 15, 15 as the last two numbers. Tests
 * compare the objects read with ones built by the drawing-object helpers. They also check the form
 * outline, the stop flag, refusals and whether any message was shown.
 */
#include "shapefiles/shape_file_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/shape_document.h"
#include "shapefiles/read_asking_user.h"
#include "support/drawing_objects.h"
#include "support/fake_user_dialogs.h"
#include "support/file_io.h"
#include "support/text_lines.h"

namespace morvane {
namespace {

using testing::FakeUserDialogs;
using testing::MakeBox;
using testing::MakePolygon;
using testing::MakeRectangle;
using Kind = FormOutlineStep::Kind;

std::string Fixture(std::string_view name) {
  // Fixtures live under the MORVANE_TEST_DATA folder, in its shapefiles subfolder.
  auto bytes = ReadWholeFile(std::string(MORVANE_TEST_DATA) + "/shapefiles/" + std::string(name));
  // A failed read fails the test but still returns an empty string, so the caller keeps running
  // and reports its own mismatch.
  EXPECT_TRUE(bytes) << bytes.message();
  return bytes ? *bytes : std::string();
}

std::vector<DrawingObject> Values(const DrawingObjectList& objects) {
  std::vector<DrawingObject> values;
  // The objects are copied out of their references so that lists compare by the objects' values.
  for (const DrawingObjectRef& object : objects) values.push_back(*object);
  return values;
}

// Reads as the open command does, putting the reader's questions to dialogs.
ReadOutcome<ShapeFileContent> Read(std::string_view bytes, FileKind fileKind, UserDialogs& dialogs,
                                   const std::string& path = "/shapes/shape") {
  // The lambda captures bytes and path by reference, so they must outlive the call, which they do
  // because the lambda is used only inside ReadAskingUser.
  return ReadAskingUser(dialogs, [&](const ReadAnswers& answers) {
    return ReadShapeFile(bytes, fileKind, path, 15, 15, answers);
  });
}

TEST(ShapeFileReaderTest, ReadsTheShapeOfEveryKind) {
  struct Case {
    std::string_view fixture;
    FileKind fileKind;
    std::vector<DrawingObject> objects;
  };
  const std::vector<DrawingObject> formShape =
      Values({MakeRectangle(10, 20, 110, 70),
              MakePolygon({{5, 5}, {60, 5}, {30, 40}}, CombineMethod::Xor)});
  // The same form fixture is read as both Visual Basic kinds and must give the same two objects.
  const Case cases[] = {
      {"form.frm", FileKind::VisualBasic5, formShape},
      {"form.frm", FileKind::VisualBasic4, formShape},
      {"shape.dat", FileKind::DataFile,
       Values({MakeRectangle(10, 20, 110, 70),
               MakePolygon({{5, 5}, {60, 5}, {30, -40}}, CombineMethod::Xor, FillMode::Winding)})},
      {"unit.pas", FileKind::Delphi,
       Values({MakeBox(ObjectType::Ellipse, 0, 0, 40, 30),
               MakePolygon({{-5, -5}, {60, 5}}, CombineMethod::Not, FillMode::Winding)})},
      {"source_cpp.txt", FileKind::Cpp,
       Values({MakeBox(ObjectType::RoundedRectangle, 0, 0, 50, 40, CombineMethod::Or, 8, 6),
               MakeRectangle(-10, -20, 110, 70, CombineMethod::And)})},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.fixture);
    FakeUserDialogs dialogs;
    auto content = Read(Fixture(row.fixture), row.fileKind, dialogs);
    ASSERT_TRUE(content) << content.message();
    EXPECT_EQ(Values(content->objects), row.objects);
    EXPECT_FALSE(content->stoppedByUser);
    // Only the Visual Basic kinds produce a form header.
    EXPECT_EQ(content->formHeader.has_value(), IsVisualBasicKind(row.fileKind));
    EXPECT_TRUE(dialogs.messages.empty());
  }
}

// Editors that mark UTF-8 put three bytes before the first line: the file
// reads exactly as it would without them, whatever its first line is.
TEST(ShapeFileReaderTest, AByteOrderMarkIsReadPast) {
  // This marker-first text makes sure that skipping the three leading bytes does not also swallow
  // a first line that is itself the marker.
  const std::string markerFirst = "//!Shaped Form Region Definition\r\n//!0,20,10,110,70,0,0,1\r\n";
  const struct {
    std::string bytes;
    FileKind fileKind;
  } cases[] = {
      {Fixture("form.frm"), FileKind::VisualBasic5}, {Fixture("form.frm"), FileKind::VisualBasic4},
      {Fixture("unit.pas"), FileKind::Delphi},       {Fixture("source_cpp.txt"), FileKind::Cpp},
      {markerFirst, FileKind::Delphi},               {markerFirst, FileKind::Cpp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.substr(0, c.bytes.find('\n')));
    FakeUserDialogs dialogs;
    auto plain = Read(c.bytes, c.fileKind, dialogs);
    // Both reads share one dialogs object, and neither may show a message.
    auto marked = Read(std::string(kUtf8ByteOrderMark) + c.bytes, c.fileKind, dialogs);
    ASSERT_TRUE(plain && marked) << marked.message();
    ASSERT_FALSE(plain->objects.empty());
    EXPECT_EQ(Values(marked->objects), Values(plain->objects));
    ASSERT_EQ(marked->formHeader.has_value(), plain->formHeader.has_value());
    // The outline is compared only when a form header exists, which happens for the form fixtures
    // here.
    if (plain->formHeader) {
      EXPECT_EQ(marked->formHeader->steps, plain->formHeader->steps);
    }
    EXPECT_TRUE(dialogs.messages.empty());
  }
}

TEST(ShapeFileReaderTest, AFormAlsoGivesItsOutline) {
  FakeUserDialogs dialogs;
  auto content = Read(Fixture("form.frm"), FileKind::VisualBasic5, dialogs);
  ASSERT_TRUE(content) << content.message();
  ASSERT_TRUE(content->formHeader);
  EXPECT_EQ(content->formHeader->steps,
            (std::vector<FormOutlineStep>{{Kind::FormSize, 0, 0, 110, 70}}));
}

TEST(ShapeFileReaderTest, RefusesAFileThatIsNotOfItsKind) {
  FakeUserDialogs dialogs;
  // The refusal names the path passed to Read, not the fixture's own file name.
  auto notForm = Read(Fixture("unit.pas"), FileKind::VisualBasic5, dialogs, "/shapes/unit.frm");
  ASSERT_FALSE(notForm);
  EXPECT_EQ(notForm.message(), "/shapes/unit.frm is not a valid form file.");
  // A lone VERSION line is refused as too short to be a form file.
  auto oneLine = Read("VERSION 5.00\r\n", FileKind::VisualBasic4, dialogs, "one.frm");
  ASSERT_FALSE(oneLine);
  EXPECT_EQ(oneLine.message(), "one.frm is not a valid form file.");
  auto notData = Read(Fixture("form.frm"), FileKind::DataFile, dialogs, "/shapes/form.dat");
  ASSERT_FALSE(notData);
  EXPECT_EQ(notData.message(), "/shapes/form.dat is not a valid data file.");
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST(ShapeFileReaderTest, WithoutAMarkerTheShapeIsEmpty) {
  // Object lines before the marker, or without one, are never read.
  const std::string form = "VERSION 5.00\nBegin VB.Form F\n ClientHeight = 30\n"
                           " ClientWidth = 45\nEnd\n'!0,0,0,5,5,0,0,1\n";
  // The first object line comes before any marker. The marker uses the Visual Basic quote, which
  // these kinds do not take as their marker, so the later object line is not read either.
  const std::string source = "//!0,0,0,5,5,0,0,1\n'!Shaped Form Region Definition\n//!0,0,0,5,5,0,0,1\n";
  struct Case {
    std::string_view bytes;
    FileKind fileKind;
  };
  const Case cases[] = {{form, FileKind::VisualBasic5}, {source, FileKind::Delphi},
                        {source, FileKind::Cpp}, {"", FileKind::Cpp}};
  for (const Case& row : cases) {
    SCOPED_TRACE(NumberOfFileKind(row.fileKind));
    FakeUserDialogs dialogs;
    auto content = Read(row.bytes, row.fileKind, dialogs);
    ASSERT_TRUE(content) << content.message();
    EXPECT_TRUE(content->objects.empty());
    EXPECT_FALSE(content->stoppedByUser);
  }
  FakeUserDialogs dialogs;
  // The form still gives an outline without objects. A ClientWidth of 45 and ClientHeight of 30
  // twips, at 15 twips per pixel, give a FormSize step of 3 by 2.
  auto content = Read(form, FileKind::VisualBasic5, dialogs);
  ASSERT_TRUE(content->formHeader);
  EXPECT_EQ(content->formHeader->steps,
            (std::vector<FormOutlineStep>{{Kind::FormSize, 0, 0, 3, 2}}));
}

TEST(ShapeFileReaderTest, PassesOnTheUsersStopAndTheReadersRefusal) {
  const std::string unit =
      "//!Shaped Form Region Definition\n//!0,0,0,5,5,0,0,1\n//!1,1,0,0,0,0,0,1\nbegin\n";
  FakeUserDialogs dialogs;
  // One No answer to the reader's question ends the read as a success that is flagged as stopped
  // by the user.
  dialogs.answers = {MessageAnswer::No};
  auto stopped = Read(unit, FileKind::Delphi, dialogs);
  ASSERT_TRUE(stopped) << stopped.message();
  EXPECT_TRUE(stopped->stoppedByUser);
  EXPECT_EQ(dialogs.messages.size(), 1u);

  auto refused = Read(unit + "//!0,0,0,5,5,0,0\n", FileKind::Cpp, dialogs, "/shapes/shape.cpp");
  ASSERT_FALSE(refused);
  EXPECT_TRUE(refused.message().starts_with("/shapes/shape.cpp: line 5: ")) << refused.message();
}

}  // namespace
}  // namespace morvane
