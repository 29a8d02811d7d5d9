/*
 * Checks ModifyForm, which rewrites an existing Visual Basic form so that it shapes itself with
 * the document's drawing objects while keeping the user's own code. The fixture fills the document
 * with three objects, writes form text into a test folder, runs ModifyForm and reads the lines
 * back. ExpectReadsBackAsTheDocument then reads the result with ReadShapeFile to show that the
 * region definition round-trips. The tests cover inserted declarations, the region function and
 * event code, the border question, repeated runs, animated and earlier generated forms, choosing
 * the form by dialog, and failures that must leave the file untouched and the document unsaved.
 */
#include "shapefiles/modify_form.h"

#include <algorithm>
#include <string>
#include <vector>

#include "shape_file_commands_fixture.h"
#include "shapefiles/shape_file_reader.h"
#include "shapefiles/shape_file_writer.h"
#include "shapefiles/vb_form_writer.h"
#include "support/text_lines.h"
#include "support/drawing_objects.h"
#include "writer_test_shapes.h"

namespace morvane {
namespace {

using testing::LinesOf;
using testing::MakeBox;
using testing::MakePolygon;
using testing::MakeRectangle;

// Asked when the form already holds a region function; answering No ends the modification without
// writing.
constexpr char kReplaceQuestion[] = "This form already contains region information.  Replace?";
constexpr char kBorderQuestion[] =
    "The form being modified is not borderless.  The shape will not appear as expected.  "
    "Correct this?";
// The exact line a form gets when made borderless; the tests compare whole lines, so its spacing
// matters.
constexpr char kBorderlessLine[] = "   BorderStyle     =   0  'None";
constexpr char kVersionLine[] = "VERSION 5.00";

// Ends every line, the last one included, with CR LF; an empty list gives empty text.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append("\r\n");
  return text;
}

// Counts whole-line matches only, so a line that merely contains wanted is not counted.
int CountOf(const std::vector<std::string>& lines, std::string_view wanted) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), wanted));
}

// The lines of the procedure or function that starts with head, through its end.
std::vector<std::string> BlockOf(const std::vector<std::string>& lines, std::string_view head) {
  // If head is absent, start is the end, and the result is empty.
  auto start = std::find(lines.begin(), lines.end(), head);
  // The block ends at the first line starting with "End " at or after head, such as "End Sub" or
  // "End Type"; a bare "End" from the header does not match because of the space.
  auto end = std::find_if(start, lines.end(),
                          [](const std::string& line) { return line.starts_with("End "); });
  // A head with no closing line gives an empty block rather than running to the end.
  if (end == lines.end()) return {};
  return {start, end + 1};
}

// A form the user made: a border, a control, code of its own.
const std::vector<std::string> kUserForm = {
    "VERSION 5.00",
    "Begin VB.Form Form1 ",
    "   BorderStyle     =   2  'Sizable",
    "   Caption         =   \"Form1\"",
    "   ClientHeight    =   3195",
    "   Begin VB.CommandButton Command1 ",
    "      Caption         =   \"Close\"",
    "   End",
    "End",
    "Attribute VB_Name = \"Form1\"",
    "Option Explicit",
    "Private Type Extent",
    "   X As Long",
    "   Y As Long",
    "End Type",
    "Private Sub Command1_Click()",
    "    Unload Me",
    "End Sub",
    "Private Sub Form_Load()",
    "    Me.Caption = \"Shaped\"",
    "End Sub",
};

class ModifyFormTest : public testing::ShapeFileCommandsTest {
 protected:
  // Two polygons and an ellipse with different combine methods give the region function and the
  // point functions content. An unsaved document whose current file is a data file lets the tests
  // show that modifying a form saves without making the form the current file.
  void SetUp() override {
    document.DrawingObjects = {MakePolygon({{5, 5}, {60, 5}, {30, 40}}),
                               MakeBox(ObjectType::Ellipse, 10, 20, 110, 70, CombineMethod::Xor),
                               MakePolygon({{0, 0}, {9, 0}, {9, 9}}, CombineMethod::Not)};
    document.Saved = false;
    document.CurrentFile = "/shapes/last.dat";
    document.FileKind = FileKind::DataFile;
  }

  std::string Form() const { return folder.Path("form.frm"); }

  // The document as a data file, with CR LF lines like a form.
  std::string GeneratedDataFile() const {
    // BuildShapeFiles produces file contents in memory, and the last one built is taken.
    auto files = BuildShapeFiles(document, FileKind::DataFile, "/s/shape.dat", {}, {});
    EXPECT_TRUE(files.ok());
    // On failure the text is empty, so the test fails on the expectation above instead of
    // dereferencing a failed result.
    return files.ok() ? files->back().bytes : std::string();
  }

  // A complete form as Save writes it for objects.
  static std::string GeneratedForm(DrawingObjectList objects) {
    ShapeDocument saved;
    saved.DrawingObjects = std::move(objects);
    saved.ComputeShapeExtent();
    auto files = BuildShapeFiles(saved, FileKind::VisualBasic5, "/s/form.frm", {}, {});
    EXPECT_TRUE(files.ok());
    return files.ok() ? files->back().bytes : std::string();
  }

  // Modifies form.frm holding text; the form's new lines.
  std::vector<std::string> Modify(const std::string& text) {
    folder.Write("form.frm", text);
    // The lines are only meaningful if ModifyForm succeeded, so that is checked before they are
    // read back.
    EXPECT_TRUE(ModifyForm(context, Form(), screen));
    return LinesOf(folder.Read("form.frm"));
  }

  void ExpectReadsBackAsTheDocument() {
    // Reads the form at 15 twips per pixel each way and compares the objects one by one in order,
    // so a lost, extra or reordered object fails.
    auto content = ReadShapeFile(folder.Read("form.frm"), FileKind::VisualBasic5, Form(), 15, 15,
                                 ReadAnswers{});
    ASSERT_TRUE(content.ok()) << content.message();
    ASSERT_EQ(content->objects.size(), document.DrawingObjects.size());
    for (size_t index = 0; index < content->objects.size(); ++index) {
      EXPECT_EQ(*content->objects[index], *document.DrawingObjects[index]) << "object " << index;
    }
  }
};

TEST_F(ModifyFormTest, AFormWithoutCodeGetsTheDeclarationsRegionFunctionAndEvents) {
  // A file named after the form plus ".tmp" exists beforehand and must come through unchanged.
  folder.Write("form.frm.tmp", "left over");
  // Every line but the last ends in CR LF, and the last ends in LF only; the rewritten form ends
  // every line in CR LF, as the expected text shows.
  folder.Write("form.frm",
               "VERSION 5.00\r\nBegin VB.Form Form1\r\n   Caption = \"F\"\r\nEnd\r\n"
               "Attribute VB_Name = \"Form1\"\n");
  EXPECT_TRUE(ModifyForm(context, Form(), screen));

  std::string expected = "VERSION 5.00\r\nBegin VB.Form Form1\r\n   Caption = \"F\"\r\n" +
                         std::string(kBorderlessLine) +
                         "\r\nEnd\r\nAttribute VB_Name = \"Form1\"\r\n";
  // The writer appends to expected, so the declarations, region function and events follow the
  // header in that order.
  TextWriter writer(expected);
  WriteFormDeclarations(writer);
  WriteVisualBasicRegionFunction(writer, document.DrawingObjects, screen, {});
  WriteFormEvents(writer);
  testing::ExpectSameText(folder.Read("form.frm"), expected);
  // The user's own "FORM.tmp" is never taken for a temporary file.
  EXPECT_EQ(folder.Listing(), "form.frm form.frm.tmp");
  EXPECT_EQ(folder.Read("form.frm.tmp"), "left over");
  ExpectReadsBackAsTheDocument();

  // Success marks the document saved and puts the form in the caption and the recent files, yet
  // CurrentFile and FileKind still name the data file.
  EXPECT_TRUE(document.Saved);
  EXPECT_EQ(changes.changes, std::vector<DocumentChange>{DocumentChange::Saved});
  EXPECT_FALSE(document.SaveInProgress);
  EXPECT_EQ(ports.caption, "form.frm - Morvane");
  EXPECT_EQ(ports.recentFiles, std::vector<std::string>{Form()});
  EXPECT_EQ(document.CurrentFile, "/shapes/last.dat");
  EXPECT_EQ(document.FileKind, FileKind::DataFile);
  // The progress bar counts to 3 here, the same as the document's three objects, and is hidden at
  // the end.
  EXPECT_EQ(ports.progress, (std::vector<std::string>{"show 3", "value 0", "value 1", "value 2",
                                                     "value 3", "hide"}));
  EXPECT_EQ(ports.statusTexts, (std::vector<std::string>{"Saving...", ""}));
  EXPECT_EQ(events.pumps, 3);
}

// A form saved by an editor that marks UTF-8 is modified as if the mark
// were absent, and keeps it.
TEST_F(ModifyFormTest, AFormThatStartsWithAByteOrderMarkKeepsIt) {
  // A first run without the mark gives the output to compare against.
  Modify(Joined(kUserForm));
  const std::string unmarked = folder.Read("form.frm");
  folder.Write("form.frm", std::string(kUtf8ByteOrderMark) + Joined(kUserForm));
  EXPECT_TRUE(ModifyForm(context, Form(), screen));
  // The marked form's output is the mark followed by exactly the unmarked output.
  EXPECT_EQ(folder.Read("form.frm"), std::string(kUtf8ByteOrderMark) + unmarked);
  ExpectReadsBackAsTheDocument();
}

// The user's form has a Sizable border, so the border question is asked once and its line at index
// 2 is replaced in place.
TEST_F(ModifyFormTest, TheUsersCodeStaysAndGeneratedLinesFollowItsOwnLines) {
  std::vector<std::string> lines = Modify(Joined(kUserForm));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kBorderQuestion);
  EXPECT_EQ(dialogs.messages[0].title, "Morvane");
  EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Question);
  EXPECT_EQ(dialogs.messages[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(lines[2], kBorderlessLine);

  // The declarations follow the header, before the form's first code line.
  auto declarations = std::find(lines.begin(), lines.end(), kFormDeclarationLines[0]);
  ASSERT_NE(declarations, lines.end());
  // The user's Option Explicit stays ahead of the generated declarations.
  EXPECT_EQ(*(declarations - 1), "Option Explicit");
  // Members like the point type's stay in a type of the form's own.
  EXPECT_EQ(BlockOf(lines, "Private Type Extent"),
            (std::vector<std::string>{"Private Type Extent", "   X As Long", "   Y As Long",
                                      "End Type"}));
  EXPECT_EQ(BlockOf(lines, "Private Sub Command1_Click()"),
            (std::vector<std::string>{"Private Sub Command1_Click()", "    Unload Me", "End Sub"}));
  // Form_Load already existed, so the generated lines go inside it after the user's own line,
  // preceded by two empty lines, and no second Form_Load is added.
  EXPECT_EQ(
      BlockOf(lines, "Private Sub Form_Load()"),
      (std::vector<std::string>{
          "Private Sub Form_Load()", "    Me.Caption = \"Shaped\"", "", "", "    Dim nRet As Long",
          "    nRet = SetWindowRgn(Me.hWnd, CreateFormRegion(1, 1, 0, 0), True)",
          "    'If the above two lines are modified or moved a second copy of",
          "    'them may be added again if the form is later Modified by ZEPRA.", "End Sub"}));
  // The procedures the form lacked come at its end, after the region function.
  EXPECT_EQ(lines.back(), "End Sub");
  // Each event procedure appears exactly once, whether it was added or already present.
  EXPECT_EQ(CountOf(lines, kFormEventProcedures[1].head), 1);
  EXPECT_EQ(CountOf(lines, kFormEventProcedures[2].head), 1);
  ExpectReadsBackAsTheDocument();
}

TEST_F(ModifyFormTest, ModifyingTwiceLeavesOneCopyOfEverythingGenerated) {
  // A form as Save writes it, with a user line put right after each event head so its survival can
  // be checked.
  std::string form = GeneratedForm({MakeRectangle(0, 0, 50, 50)});
  for (const FormEventProcedure& procedure : kFormEventProcedures) {
    const std::string head = std::string(procedure.head) + "\r\n";
    form.replace(form.find(head), head.size(), head + "    Beep ' mine\r\n");
  }
  // Yes to the replace question, which this form triggers because it already has a region
  // function.
  dialogs.answers = {MessageAnswer::Yes};
  std::vector<std::string> once = Modify(form);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kReplaceQuestion);
  EXPECT_EQ(dialogs.messages[0].title, "Replace Region Information?");
  // The second button is the default for the replace question.
  EXPECT_EQ(dialogs.messages[0].defaultButton, 2);

  dialogs.answers = {MessageAnswer::Yes};
  std::vector<std::string> twice = Modify(Joined(once));
  for (const FormEventProcedure& procedure : kFormEventProcedures) {
    std::vector<std::string> block = BlockOf(twice, procedure.head);
    ASSERT_GT(block.size(), 6u) << procedure.head;
    EXPECT_EQ(block[1], "    Beep ' mine");
    // Each pass adds its two empty lines before the generated ones.
    EXPECT_EQ(std::vector<std::string>(block.begin() + 2, block.begin() + 6),
              (std::vector<std::string>{"", "", "", ""}));
    // Two passes leave one copy of each generated line, so the first pass's copy is removed before
    // a new one is written.
    for (std::string_view line : procedure.generatedLines) EXPECT_EQ(CountOf(twice, line), 1);
  }
  for (std::string_view line : kFormDeclarationLines) EXPECT_EQ(CountOf(twice, line), 1) << line;
  auto withoutEmptyLines = [](std::vector<std::string> lines) {
    std::erase(lines, "");
    return lines;
  };
  // Apart from the added empty lines, the second pass reproduces the first exactly.
  EXPECT_EQ(withoutEmptyLines(twice), withoutEmptyLines(once));
  EXPECT_EQ(CountOf(twice, kRegionFunctionHead), 1);
  // The document has two polygons, so GP1Y is the last point function and must appear once.
  EXPECT_EQ(CountOf(twice, "Private Function GP1Y(Number As Integer) As Integer"), 1);
  ExpectReadsBackAsTheDocument();
}

// The old form's eleven polygons give point functions numbered up to 10. The new document has only
// a rectangle, so no point function at all may remain.
TEST_F(ModifyFormTest, EveryOldPointFunctionGoesEvenPastTen) {
  DrawingObjectList elevenPolygons;
  for (int16_t index = 0; index < 11; ++index) {
    elevenPolygons.push_back(MakePolygon({{index, 0}, {20, 5}, {5, 20}}));
  }
  document.DrawingObjects = {MakeRectangle(3, 4, 30, 40)};
  dialogs.answers = {MessageAnswer::Yes};
  std::vector<std::string> lines = Modify(GeneratedForm(elevenPolygons));
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.starts_with("Private Function GP");
  }));
  ExpectReadsBackAsTheDocument();
}

TEST_F(ModifyFormTest, AnAnimatedFormBecomesStaticAndStillCompiles) {
  std::string form = GeneratedForm({MakeRectangle(0, 0, 50, 50)});
  // As the animation tool leaves it: the static function replaced by the
  // animated one at the end, the calls given their extra first argument.
  form.erase(form.find(kRegionFunctionHead),
             form.find("Private Sub Form_Load()") - form.find(kRegionFunctionHead));
  // 28 is the length of "CreateFormRegion(1, 1, 0, 0)"; the animated call adds a leading argument.
  form.replace(form.find("CreateFormRegion(1, 1, 0, 0)"), 28, "CreateFormRegion(0, 1, 1, 0, 0)");
  form += Joined({
      "Private Sub Spin()",
      "    X = CreateFormRegion(0, 1, 1, 0, 0) + 0",
      "End Sub",
      "Private Function CreateFormRegion(Anim As Double, ScaleX As Single, ScaleY As Single, "
      "OffsetX As Integer, OffsetY As Integer) As Long",
      "'!Shaped Form Region Definition",
      "'!1,1,0,0,0,0,0,1",
      "'!:5,5,60,5,30,40,End",
      "    CreateFormRegion = ResultRegion",
      "End Function",
      "Private Function GP0X(Anim As Double, Number As Integer) As Integer",
      "        GP0X = 5 + Anim * 10",
      "End Function",
      "Private Function GP10Y(Anim As Double, Number As Integer) As Integer",
      "End Function",
      "Private Sub ExampleAnimate(NumSteps As Integer, Direction As Integer)",
      "        SetWindowRgn Me.hWnd, CreateFormRegion(iStep, 1, 1, 0, 0), True",
      "End Sub",
  });
  dialogs.answers = {MessageAnswer::Yes};
  std::vector<std::string> lines = Modify(form);
  EXPECT_EQ(dialogs.messages.size(), 1u);
  // The animated function, its point functions and the example procedure all go, and calls lose
  // their extra argument.
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("Anim") != std::string::npos;
  }));
  // A call in the user's own procedure is cut back to four arguments rather than removed.
  EXPECT_EQ(CountOf(lines, "    X = CreateFormRegion(1, 1, 0, 0) + 0"), 1);
  // Form_Load holds its head, its end and the generated lines once, as in a form Save writes.
  EXPECT_EQ(BlockOf(lines, "Private Sub Form_Load()").size(), 8u);
  EXPECT_EQ(CountOf(lines, kFormLoadLines[1]), 1);
  EXPECT_EQ(CountOf(lines, kRegionFunctionHead), 1);
  ExpectReadsBackAsTheDocument();
}

TEST_F(ModifyFormTest, TheBorderQuestionComesForAnyBorderAndOnlyOnceWithoutOne) {
  struct Case {
    const char* name;
    std::vector<std::string> header;
    MessageAnswer answer;
    int questions;
    std::vector<std::string> expected;  // the header as written
  };
  // Any BorderStyle in the header, even a control's, is replaced when it is not None. With none,
  // the line goes before the first control or, if there is none, before End. A borderless form is
  // not asked about.
  const Case cases[] = {
      {"form's border, Yes",
       {"Begin VB.Form F", "   BorderStyle     =   2  'Sizable", "End"},
       MessageAnswer::Yes,
       1,
       {"Begin VB.Form F", kBorderlessLine, "End"}},
      {"form's border, No",
       {"Begin VB.Form F", "   BorderStyle     =   2  'Sizable", "End"},
       MessageAnswer::No,
       1,
       {"Begin VB.Form F", "   BorderStyle     =   2  'Sizable", "End"}},
      {"control's border",
       {"Begin VB.Form F", "   BorderStyle = 0 'None", "   Begin VB.TextBox T",
        "      BorderStyle     =   1  'Fixed Single", "   End", "End"},
       MessageAnswer::Yes,
       1,
       {"Begin VB.Form F", "   BorderStyle = 0 'None", "   Begin VB.TextBox T", kBorderlessLine,
        "   End", "End"}},
      {"default border, at the first control",
       {"Begin VB.Form F", "   Begin VB.TextBox T", "   End", "End"},
       MessageAnswer::Yes,
       1,
       {"Begin VB.Form F", kBorderlessLine, "   Begin VB.TextBox T", "   End", "End"}},
      {"default border, kept",
       {"Begin VB.Form F", "   Begin VB.TextBox T", "   End", "End"},
       MessageAnswer::No,
       1,
       {"Begin VB.Form F", "   Begin VB.TextBox T", "   End", "End"}},
      {"default border, at the end",
       {"Begin VB.Form F", "   Caption = \"F\"", "End"},
       MessageAnswer::Yes,
       1,
       {"Begin VB.Form F", "   Caption = \"F\"", kBorderlessLine, "End"}},
      {"borderless",
       {"Begin VB.Form F", "   BorderStyle = 0        'None", "   Begin VB.Label L", "   End",
        "End"},
       MessageAnswer::Yes,
       0,
       {"Begin VB.Form F", "   BorderStyle = 0        'None", "   Begin VB.Label L", "   End",
        "End"}},
  };
  for (const Case& test : cases) {
    dialogs.messages.clear();
    dialogs.answers = {test.answer};
    std::vector<std::string> lines =
        Modify(Joined({kVersionLine}) + Joined(test.header) + "Private Sub X()\r\nEnd Sub\r\n");
    EXPECT_EQ(static_cast<int>(dialogs.messages.size()), test.questions) << test.name;
    auto declarations = std::find(lines.begin(), lines.end(), kFormDeclarationLines[0]);
    std::vector<std::string> expected = test.expected;
    expected.insert(expected.begin(), kVersionLine);
    // Everything before the declarations is the header as written.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), declarations), expected) << test.name;
  }
}

TEST_F(ModifyFormTest, TheUserChoosesTheFormWhenNoneIsGiven) {
  document.CurrentFile = "/shapes/last.frm";
  // No path opens the form dialog; with no result queued the dialog is cancelled, so nothing is
  // saved or added to recent files.
  EXPECT_FALSE(ModifyForm(context, "", screen));
  ASSERT_EQ(dialogs.openDialogs.size(), 1u);
  const FileDialogRequest& request = dialogs.openDialogs[0];
  EXPECT_EQ(request.title, "Modify Form");
  EXPECT_EQ(request.filter, "Form Files (*.frm)|*.frm");
  EXPECT_EQ(request.filterIndex, 1);
  EXPECT_EQ(request.defaultExtension, ".frm");
  // The dialog starts on the document's current file.
  EXPECT_EQ(request.initialName, "/shapes/last.frm");
  EXPECT_EQ(request.flags, 2134020);
  EXPECT_TRUE(ports.recentFiles.empty());
  EXPECT_FALSE(document.Saved);

  folder.Write("form.frm", Joined(kUserForm));
  // The queued result picks the form with filter index 1, and the second call succeeds.
  dialogs.openDialogResults.push_back(FileDialogResult{Form(), 1});
  EXPECT_TRUE(ModifyForm(context, "", screen));
  ExpectReadsBackAsTheDocument();
}

TEST_F(ModifyFormTest, AFailureLeavesTheFormAsItWas) {
  const std::string code = Joined({kVersionLine, "Begin VB.Form F", "   BorderStyle = 0 'None",
                                   "End", "Private Sub Other()", "End Sub"});
  const std::string version = Joined({kVersionLine});
  struct Case {
    const char* name;
    std::string form;
    std::string cause;  // in the message; empty when none is shown
    MessageAnswer answer = MessageAnswer::Yes;
  };
  // Each case must fail with the file byte-for-byte unchanged. The cases are an unterminated
  // procedure, an unreadable BorderStyle, empty text, text Open does not take for a form, and
  // declining to replace a region. Line numbers in the messages count from 1.
  const Case cases[] = {
      {"ends inside Form_Load", code + "Private Sub Form_Load()\r\n    Beep\r\n",
       "ends inside \"Private Sub Form_Load()\" (line 7), which has no \"End Sub\""},
      {"ends inside the region function", code + std::string(kRegionFunctionHead) + "\r\n",
       "which has no \"End Function\""},
      {"ends inside a point function",
       code + "Private Function GP12Y(Number As Integer) As Integer\r\n    Select Case Number\r\n",
       "ends inside \"Private Function GP12Y"},
      {"ends inside the example",
       code + "Private Sub ExampleAnimate(NumSteps As Integer, "
              "Direction As Integer)\r\n",
       "ends inside \"Private Sub ExampleAnimate"},
      {"BorderStyle without a comment",
       version + "Begin VB.Form F\r\n   BorderStyle = 2\r\nEnd\r\n",
       "line 3, \"   BorderStyle = 2\", does not give BorderStyle a number"},
      {"BorderStyle not a number",
       version + "Begin VB.Form F\r\n   BorderStyle = two 'Sizable\r\nEnd\r\n",
       "does not give BorderStyle a number"},
      {"empty", "", "it is empty"},
      // Open's test decides what is a form; nothing else is rewritten.
      {"a picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
       "it is not a Visual Basic form."},
      {"a data file", GeneratedDataFile(), "it is not a Visual Basic form."},
      {"a form's code without its header", code.substr(version.size()),
       "it is not a Visual Basic form."},
      {"region kept", code + std::string(kRegionFunctionHead) + "\r\nEnd Function\r\n", "",
       MessageAnswer::No},
  };
  for (const Case& test : cases) {
    dialogs.messages.clear();
    dialogs.answers = {test.answer};
    folder.Write("form.frm", test.form);
    EXPECT_FALSE(ModifyForm(context, Form(), screen)) << test.name;
    // The file is compared whole, so even a changed line ending fails.
    EXPECT_TRUE(folder.Read("form.frm") == test.form) << test.name;
    // No temporary file is left beside the form after a failure.
    EXPECT_EQ(folder.Listing(), "form.frm") << test.name;
    EXPECT_FALSE(document.SaveInProgress);
    EXPECT_FALSE(document.Saved);
    EXPECT_EQ(ports.caption, "");
    // Declining the replace question shows no error; the last message is the question itself.
    if (test.cause.empty()) {
      EXPECT_EQ(dialogs.messages.back().text, kReplaceQuestion) << test.name;
      continue;
    }
    ASSERT_FALSE(dialogs.messages.empty()) << test.name;
    const MessageRequest& shown = dialogs.messages.back();
    EXPECT_EQ(shown.icon, MessageIcon::Error) << test.name;
    // Every error names the form's path and its cause, and says the form was left as it was.
    EXPECT_NE(shown.text.find(Form()), std::string::npos) << shown.text;
    EXPECT_NE(shown.text.find(test.cause), std::string::npos) << shown.text;
    EXPECT_NE(shown.text.find("The form was left as it was."), std::string::npos) << shown.text;
  }
}

TEST_F(ModifyFormTest, NothingToModifyWithAnEmptyDocumentOrAMissingForm) {
  // A form that does not exist gives an error naming it, and no file is created.
  EXPECT_FALSE(ModifyForm(context, folder.Path("missing.frm"), screen));
  EXPECT_EQ(dialogs.messages.back().icon, MessageIcon::Error);
  EXPECT_NE(dialogs.messages.back().text.find("missing.frm"), std::string::npos);
  EXPECT_EQ(folder.Listing(), "");

  // With no objects the command stops at "Nothing to Save" before any dialog or write, so the form
  // keeps its text.
  document.DrawingObjects.clear();
  folder.Write("form.frm", Joined(kUserForm));
  EXPECT_FALSE(ModifyForm(context, Form(), screen));
  EXPECT_EQ(dialogs.messages.back().title, "Nothing to Save");
  EXPECT_TRUE(dialogs.openDialogs.empty());
  EXPECT_EQ(folder.Read("form.frm"), Joined(kUserForm));
}

}  // namespace
}  // namespace morvane
