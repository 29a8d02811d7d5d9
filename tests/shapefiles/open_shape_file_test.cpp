/*
 * Tests OpenShapeFile through the shape-file commands fixture. Each test writes a file into a
 * temporary folder and opens it. It then checks what was recorded: the document, the caption,
 * change notifications, form backgrounds and dialogs. SetUp gives every test a previous shape and
 * file name, so ExpectUnchanged can tell a refused open from a successful one. Source files
 * replace the shape with the objects after the marker line, form files also draw the form's
 * outline as a background, and failures are reported in a dialog and return false.
 */
#include "shapefiles/open_shape_file.h"

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "shape_file_commands_fixture.h"
#include "support/drawing_objects.h"

namespace morvane {
namespace {

using testing::MakeRectangle;

// A file that is not a form: the empty shape New makes, then the file's.
const std::vector<DocumentChange> kReplacedThenOpened = {DocumentChange::Replaced,
                                                         DocumentChange::Opened};

// C++ text with "//!" prefixes: a line before the marker is ignored, then a rectangle, then a
// polygon whose three points follow on a "//!:" line.
const std::string kCppSource =
    "#include \"a.h\"\r\n//!Shaped Form Region Definition\r\n//!0,20,10,110,70,0,0,1\r\n"
    "//!1,2,0,0,0,0,0,2\r\n//!:5,5,60,5,30,40,End\r\n";

// Form text whose header gives ClientHeight 1500 and ClientWidth 3000 and whose region lines use
// "'!"; the object line after "End Function" lies outside the block, so only the ellipse is read.
const std::string kVisualBasicForm =
    "VERSION 5.00\r\nBegin VB.Form Form1\r\n   ClientHeight    =   1500\r\n"
    "   ClientWidth     =   3000\r\nEnd\r\nAttribute VB_Name = \"Form1\"\r\n"
    "'!Shaped Form Region Definition\r\n'!3,0,0,50,40,0,0,1\r\nEnd Function\r\n'!0,1,1,2,2,0,0,1\r\n";

class OpenShapeFileTest : public testing::ShapeFileCommandsTest {
 protected:
  // The shape each test starts from; ExpectUnchanged compares against this same reference.
  DrawingObjectRef previous = MakeRectangle(1, 1, 9, 9);

  // Makes the document look like an open, named file, so a refused open is seen to leave these
  // values alone.
  void SetUp() override {
    document.DrawingObjects = {previous};
    document.CurrentFile = "/shapes/previous.frm";
    ports.caption = "previous.frm - Morvane";
  }

  // What a refused open must leave as it was; FileKind and Saved are not checked here, because a
  // refused open can still change the kind, as RefusedFilesLeaveTheDocumentAsItWas shows.
  void ExpectUnchanged() {
    EXPECT_EQ(document.DrawingObjects, DrawingObjectList{previous});
    EXPECT_EQ(document.CurrentFile, "/shapes/previous.frm");
    EXPECT_EQ(ports.caption, "previous.frm - Morvane");
    EXPECT_TRUE(changes.changes.empty());
    EXPECT_TRUE(ports.formBackgrounds.empty());
  }
};

TEST_F(OpenShapeFileTest, ASourceFileReplacesTheShapeAndClearsTheBackground) {
  folder.Write("a.cpp", kCppSource);
  // An unsaved shape makes the open ask about saving first; answering No goes on without saving.
  document.Saved = false;
  // A redo entry that a successful open must discard.
  document.RedoObjects = {MakeRectangle(0, 0, 1, 1)};
  dialogs.answers = {MessageAnswer::No};

  EXPECT_TRUE(OpenShapeFile(context, folder.Path("a.cpp"), screen));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "You have modified the current shape since you last saved it.  Do you want to save "
            "before opening?");
  ASSERT_EQ(document.DrawingObjects.size(), 2u);
  // The fields 0,20,10,110,70 give type 0 with top 20 and left 10, hence a rectangle with left 10,
  // top 20, right 110 and bottom 70.
  EXPECT_EQ(*document.DrawingObjects[0], *MakeRectangle(10, 20, 110, 70));
  EXPECT_EQ(document.DrawingObjects[1]->PolyPoints.size(), 3u);
  EXPECT_EQ(document.FileKind, FileKind::Cpp);
  EXPECT_TRUE(document.Saved);
  EXPECT_EQ(document.CurrentFile, folder.Path("a.cpp"));
  EXPECT_EQ(ports.caption, "a.cpp - Morvane");
  EXPECT_EQ(changes.changes, kReplacedThenOpened);
  EXPECT_TRUE(document.RedoObjects.empty());
}

TEST_F(OpenShapeFileTest, AFormDrawsItsOutlineAsBackgroundAndReadsToEndFunction) {
  folder.Write("f.frm", kVisualBasicForm);
  // A form file keeps the Visual Basic 4 kind already set instead of taking the assumed form kind.
  document.FileKind = FileKind::VisualBasic4;
  EXPECT_TRUE(OpenShapeFile(context, folder.Path("f.frm"), screen));
  EXPECT_EQ(document.FileKind, FileKind::VisualBasic4);
  ASSERT_EQ(document.DrawingObjects.size(), 1u);
  EXPECT_EQ(document.DrawingObjects[0]->ObjectType, ObjectType::Ellipse);
  ASSERT_EQ(ports.formBackgrounds.size(), 1u);
  ASSERT_EQ(ports.formBackgrounds[0].steps.size(), 1u);
  // The outline has one step sized 200 by 100, a fifteenth of the form's 3000 client width and
  // 1500 client height.
  EXPECT_EQ(ports.formBackgrounds[0].steps[0],
            (FormOutlineStep{FormOutlineStep::Kind::FormSize, 0, 0, 200, 100}));
  // Only Opened is reported, whereas the source files in the other tests report Replaced first.
  EXPECT_EQ(changes.changes, std::vector<DocumentChange>{DocumentChange::Opened});
}

TEST_F(OpenShapeFileTest, AnUnknownExtensionIsReadAsAForm) {
  // The upper-case extension is not recognised, so the open informs the user and reads the file as
  // a form anyway.
  folder.Write("f.FRM", kVisualBasicForm);
  document.FileKind = FileKind::Delphi;
  EXPECT_TRUE(OpenShapeFile(context, folder.Path("f.FRM"), screen));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "Unable to determine the file type from the file name.  Form file will be assumed.");
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Information);
  // The assumed form kind replaces the Delphi kind set before.
  EXPECT_EQ(document.FileKind, FileKind::VisualBasic5);
  EXPECT_EQ(document.DrawingObjects.size(), 1u);
}

TEST_F(OpenShapeFileTest, RefusedFilesLeaveTheDocumentAsItWas) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;  // after the path
    FileKind kindAfter;
  };
  // The first file has a header unlike a form's, starting with "Version" and a module; the second
  // is a data file whose bytes are refused.
  const Case cases[] = {
      {"bad.frm", "Version 5.00\r\nBegin VB.Module M\r\n", " is not a valid form file.",
       FileKind::VisualBasic5},
      {"bad.dat", "ZEPRB\x06\x01\x00\x00", " is not a valid data file.", FileKind::DataFile},
  };
  for (const Case& c : cases) {
    // The dialogs are shared across the loop, so messages from the previous case are cleared
    // first.
    dialogs.messages.clear();
    folder.Write(c.name, c.bytes);
    EXPECT_FALSE(OpenShapeFile(context, folder.Path(c.name), screen));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, folder.Path(c.name) + c.message);
    EXPECT_EQ(dialogs.messages[0].title, "Morvane");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
    // The kind follows the file's extension even though the open is refused.
    EXPECT_EQ(document.FileKind, c.kindAfter);
    ExpectUnchanged();
  }
}

TEST_F(OpenShapeFileTest, AFileWithoutMarkerOpensAsAnEmptyShape) {
  // Object lines with no marker line before them are not read, so the shape comes out empty.
  folder.Write("plain.pas", "unit plain;\r\n//!0,20,10,110,70,0,0,1\r\nend.\r\n");
  EXPECT_TRUE(OpenShapeFile(context, folder.Path("plain.pas"), screen));
  EXPECT_TRUE(document.DrawingObjects.empty());
  EXPECT_EQ(changes.changes, kReplacedThenOpened);
  EXPECT_EQ(ports.caption, "plain.pas - Morvane");

  // A form keeps its drawn outline.
  folder.Write("plain.frm", "VERSION 5.00\r\nBegin VB.Form F\r\n   ClientHeight = 150\r\n"
                            "   ClientWidth = 300\r\nEnd\r\n'!0,20,10,110,70,0,0,1\r\n");
  // Though no objects are read, the form's size still gives one outline step.
  EXPECT_TRUE(OpenShapeFile(context, folder.Path("plain.frm"), screen));
  EXPECT_TRUE(document.DrawingObjects.empty());
  ASSERT_EQ(ports.formBackgrounds.size(), 1u);
  EXPECT_EQ(ports.formBackgrounds[0].steps.size(), 1u);
  EXPECT_EQ(document.CurrentFile, folder.Path("plain.frm"));
}

TEST_F(OpenShapeFileTest, AMissingFileIsReportedWithItsFullPath) {
  // The file is never written, and the warning carries the full path rather than just the name.
  EXPECT_FALSE(OpenShapeFile(context, folder.Path("missing.frm"), screen));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, folder.Path("missing.frm") + " does not exist.");
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Warning);
  ExpectUnchanged();
}

TEST_F(OpenShapeFileTest, NoToTheCorruptQuestionKeepsTheOldShape) {
  // The polygon's object line is followed by "begin" instead of a point line, which counts as
  // damaged region data.
  folder.Write("c.pas", "//!Shaped Form Region Definition\r\n//!1,1,0,0,0,0,0,1\r\nbegin\r\n");
  dialogs.answers = {MessageAnswer::No};
  EXPECT_FALSE(OpenShapeFile(context, folder.Path("c.pas"), screen));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Region information is corrupt.  Continue loading anyway?");
  ExpectUnchanged();

  // Answering Yes keeps the polygon with no points and completes the open.
  dialogs.answers = {MessageAnswer::Yes};
  EXPECT_TRUE(OpenShapeFile(context, folder.Path("c.pas"), screen));
  ASSERT_EQ(document.DrawingObjects.size(), 1u);
  EXPECT_TRUE(document.DrawingObjects[0]->PolyPoints.empty());
}

TEST_F(OpenShapeFileTest, ARelativePathBecomesAbsolute) {
  folder.Write("a.cpp", kCppSource);
  std::filesystem::path before = std::filesystem::current_path();
  // Switches the working directory so the bare name resolves inside the test folder; it is
  // restored straight after the call so later tests are unaffected even if an expectation fails.
  std::filesystem::current_path(folder.Path(""));
  bool opened = OpenShapeFile(context, "a.cpp", screen);
  std::filesystem::current_path(before);
  EXPECT_TRUE(opened);
  EXPECT_EQ(document.CurrentFile, folder.Path("a.cpp"));
}

}  // namespace
}  // namespace morvane
