/*
 * Tests LoadShape, which reads a shape from a form or a data file into a DrawingObjectList and
 * reports problems through UserDialogs. It also tests ReadShape, the reader beneath it, which
 * returns a pending question instead of asking one. Files come from the editor's own writers, so a
 * successful read must give back exactly the objects that were saved. Every failure must leave the
 * list empty and show one message naming the file, with the icon and title that case expects. A
 * corrupt polygon turns into a yes/no question, and only LoadShape turns the user's "stop" into a
 * failure.
 */
#include "animator/load_shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animator/read_shape.h"
#include "animator_test_files.h"
#include "support/drawing_objects.h"
#include "support/fake_user_dialogs.h"
#include "support/temp_folder.h"
#include "support/text_lines.h"

namespace morvane {
namespace {

using testing::FakeUserDialogs;
using testing::MakePolygon;
using testing::MakeRectangle;
using testing::SavedDataFile;
using testing::SavedForm;
using testing::TempFolder;

// Dereferences each DrawingObjectRef, so two lists compare by the objects' values rather than by
// the references they hold.
std::vector<DrawingObject> Values(const DrawingObjectList& objects) {
  std::vector<DrawingObject> values;
  for (const DrawingObjectRef& object : objects) values.push_back(*object);
  return values;
}

TEST(LoadShapeTest, ReadsFormsAndDataFiles) {
  TempFolder folder;
  const DrawingObjectList shape = {MakeRectangle(10, 20, 110, 70),
                                   MakePolygon({{5, 5}, {60, 5}, {30, -40}}, CombineMethod::Xor)};
  folder.Write("shape.frm", SavedForm(shape));
  folder.Write("shape.dat", SavedDataFile(shape));
  for (const char* name : {"shape.frm", "shape.dat"}) {
    SCOPED_TRACE(name);
    FakeUserDialogs dialogs;
    // The list starts with a placeholder rectangle, so equality shows that LoadShape replaces the
    // list instead of appending to it.
    DrawingObjectList read = {MakeRectangle(0, 0, 1, 1)};
    EXPECT_TRUE(LoadShape(folder.Path(name), read, dialogs));
    EXPECT_EQ(Values(read), Values(shape));
    EXPECT_TRUE(dialogs.messages.empty());
  }
}

// A form that starts with a UTF-8 byte-order mark reads as without it, even
// when its first line is the marker.
TEST(LoadShapeTest, AFormThatStartsWithAByteOrderMarkIsRead) {
  TempFolder folder;
  const DrawingObjectList shape = {MakeRectangle(10, 20, 110, 70)};
  const std::string form = SavedForm(shape);
  // Starts at the marker, so the second text puts the byte-order mark directly before the marker
  // line.
  const std::string block = form.substr(form.find("'!Shaped Form Region Definition"));
  for (const std::string& text : {form, block}) {
    folder.Write("shape.frm", std::string(kUtf8ByteOrderMark) + text);
    FakeUserDialogs dialogs;
    DrawingObjectList read;
    EXPECT_TRUE(LoadShape(folder.Path("shape.frm"), read, dialogs)) << text.substr(0, 40);
    EXPECT_EQ(Values(read), Values(shape));
    EXPECT_TRUE(dialogs.messages.empty());
  }
}

TEST(LoadShapeTest, RefusesWhatItCannotRead) {
  TempFolder folder;
  const std::string form = SavedForm({MakeRectangle(10, 20, 110, 70)});
  // A form cut off before "End Function": its region block is never closed.
  const std::string blockOnly = form.substr(0, form.find("End Function"));
  folder.Write("open.frm", blockOnly);
  folder.Write("marker.frm", "'!Shaped Form Region Definition\r\n");
  folder.Write("editor.frm", "Version 5.00\r\n");
  // Only ".dat" in lower case names a data file here.
  folder.Write("shape.DAT", SavedDataFile({MakeRectangle(10, 20, 110, 70)}));
  // Neither file is a valid data file: bad.dat must give a fixed message, while short.dat may give
  // any message that names the file.
  folder.Write("bad.dat", "ZEPRX and more");
  folder.Write("short.dat", "ZEPRA");
  // A region record with a non-numeric "x" field.
  folder.Write("field.frm", "'!Shaped Form Region Definition\r\n'!0,x,0,0,0,0,0,1\r\nEnd Function\r\n");
  struct Case {
    std::string name;
    std::string message;
    MessageIcon icon;
    std::string title;
  };
  const Case cases[] = {
      {"missing.frm", folder.Path("missing.frm") + " does not exist.", MessageIcon::Warning,
       "Morvane"},
      {"editor.frm", "No Shaped Form Information in " + folder.Path("editor.frm") + "!",
       MessageIcon::Error, "ZEPRA Ostrane"},
      {"marker.frm", "No Shaped Form Information in " + folder.Path("marker.frm") + "!",
       MessageIcon::Error, "ZEPRA Ostrane"},
      {"shape.DAT", "No Shaped Form Information in " + folder.Path("shape.DAT") + "!",
       MessageIcon::Error, "ZEPRA Ostrane"},
      {"open.frm",
       folder.Path("open.frm") +
           ": the region definition block is not followed by \"End Function\".",
       MessageIcon::Error, "ZEPRA Ostrane"},
      {"bad.dat", folder.Path("bad.dat") + " is not a valid data file.", MessageIcon::Error,
       "Morvane"},
      {"short.dat", "", MessageIcon::Error, "Morvane"},
      {"field.frm", "", MessageIcon::Error, "ZEPRA Ostrane"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    FakeUserDialogs dialogs;
    DrawingObjectList read = {MakeRectangle(0, 0, 1, 1)};
    EXPECT_FALSE(LoadShape(folder.Path(row.name), read, dialogs));
    EXPECT_TRUE(read.empty());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // Rows with an empty message check only that the text names the file and has the expected icon
    // and title.
    if (!row.message.empty()) {
      EXPECT_EQ(dialogs.messages[0].text, row.message);
    }
    EXPECT_NE(dialogs.messages[0].text.find(folder.Path(row.name)), std::string::npos);
    EXPECT_EQ(dialogs.messages[0].icon, row.icon);
    EXPECT_EQ(dialogs.messages[0].title, row.title);
  }
}

// The first answer decides: No makes the load fail with an empty list, and Yes keeps an empty
// polygon and then reads the rectangle that follows.
TEST(LoadShapeTest, ACorruptPolygonAsksWhetherToGoOn) {
  TempFolder folder;
  folder.Write("corrupt.frm",
               "'!Shaped Form Region Definition\r\n'!1,1,0,0,0,0,0,1\r\n"
               "    ReDim PolyPoints(0 To 0)\r\n'!0,20,10,110,70,0,0,1\r\nEnd Function\r\n");
  FakeUserDialogs stop;
  stop.answers = {MessageAnswer::No};
  DrawingObjectList read;
  EXPECT_FALSE(LoadShape(folder.Path("corrupt.frm"), read, stop));
  EXPECT_TRUE(read.empty());

  FakeUserDialogs goOn;
  goOn.answers = {MessageAnswer::Yes};
  // The list left empty by the stopped attempt is reused.
  EXPECT_TRUE(LoadShape(folder.Path("corrupt.frm"), read, goOn));
  ASSERT_EQ(goOn.messages.size(), 1u);
  EXPECT_EQ(goOn.messages[0].text, "Region information is corrupt.  Continue loading anyway?");
  EXPECT_EQ(Values(read), Values({MakePolygon({}), MakeRectangle(10, 20, 110, 70)}));
}

// ReadShape takes its answers up front. With none, it stops at a decision that carries the
// question. GoOn gives the same objects as LoadShape's Yes, and Stop still succeeds but sets
// stoppedByUser.
TEST(LoadShapeTest, TheReaderItselfOnlyReturnsTheQuestion) {
  const std::string form =
      "'!Shaped Form Region Definition\r\n'!1,1,0,0,0,0,0,1\r\n"
      "    ReDim PolyPoints(0 To 0)\r\n'!0,20,10,110,70,0,0,1\r\nEnd Function\r\n";
  auto pending = ReadShape(form, "corrupt.frm", ReadAnswers{});
  ASSERT_TRUE(pending.decision());
  EXPECT_EQ(pending.decision()->question.text,
            "Region information is corrupt.  Continue loading anyway?");

  auto goneOn = ReadShape(form, "corrupt.frm", ReadAnswers{{CorruptRegionAnswer::GoOn}});
  ASSERT_TRUE(goneOn) << goneOn.message();
  EXPECT_EQ(Values(goneOn->objects), Values({MakePolygon({}), MakeRectangle(10, 20, 110, 70)}));

  auto stopped = ReadShape(form, "corrupt.frm", ReadAnswers{{CorruptRegionAnswer::Stop}});
  ASSERT_TRUE(stopped) << stopped.message();
  EXPECT_TRUE(stopped->stoppedByUser);
}

}  // namespace
}  // namespace morvane
