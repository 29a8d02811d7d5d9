/*
 * Checks the reader of a Visual Basic form header. IsVisualBasicForm tests the first two lines,
 * and ReadFormHeader turns size properties into outline steps in pixels, each given as left, top,
 * right and bottom. A FormSize step comes from ClientWidth and ClientHeight, or, in the version 4
 * form, also from the form's own Width and Height. A Control step comes once a control's Left,
 * Top, Width and Height are all known. Twips convert to pixels per axis with halves rounded to
 * even, values that are not numbers or do not fit 32 bits are skipped, and nextLine reports where
 * reading stopped.
 */
#include "shapefiles/form_header_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/text_lines.h"

namespace morvane {
namespace {

using Kind = FormOutlineStep::Kind;

// Splits the text into lines and reads them with 15 twips per pixel on each axis unless told
// otherwise.
FormHeaderReading ReadHeader(std::string_view text, int16_t twipsPerPixelX = 15,
                             int16_t twipsPerPixelY = 15) {
  return ReadFormHeader(SplitLines(text), twipsPerPixelX, twipsPerPixelY);
}

// Each row shows one edge of the check.
TEST(FormHeaderReaderTest, RecognisesAFormByItsFirstTwoLinesInAnyCase) {
  struct Case {
    std::vector<std::string_view> lines;
    bool form;
  };
  // Only the start of each line is compared, case-insensitively: "VERSION" alone and "begin
  // vb.form" pass. A leading space, a different control class, a cut-off "VB.For", a single line
  // or no lines all fail.
  const Case cases[] = {
      {{"VERSION 5.00", "Begin VB.Form Form1"}, true},
      {{"Version 5.00", "Begin VB.Form Form1"}, true},
      {{"version 4.00", "BEGIN VB.FORM ShapedForm", "End"}, true},
      {{"VERSION", "begin vb.form"}, true},
      {{"VERSION 5.00"}, false},
      {{"VERSIO", "Begin VB.Form Form1"}, false},
      {{" VERSION 5.00", "Begin VB.Form Form1"}, false},
      {{"VERSION 5.00", "Begin VB.MDIForm Form1"}, false},
      {{"VERSION 5.00", "Begin VB.For"}, false},
      {{".frm", "Begin VB.Form Form1"}, false},
      {{}, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.lines.empty() ? "no lines" : row.lines[0]);
    EXPECT_EQ(IsVisualBasicForm(row.lines), row.form);
  }
}

// A form as the development environment saves it: the client size first,
// then controls, then the attributes and the code.
constexpr std::string_view kVisualBasic5Form =
    "VERSION 5.00\r\n"
    "Begin VB.Form Form1\r\n"
    "   BorderStyle     =   0  'None\r\n"
    "   Caption         =   \"Form1\"\r\n"
    "   ClientHeight    =   3195\r\n"
    "   ClientLeft      =   60\r\n"
    "   ClientTop       =   345\r\n"
    "   ClientWidth     =   4680\r\n"
    "   LinkTopic       =   \"Form1\"\r\n"
    "   ScaleHeight     =   3195\r\n"
    "   ScaleWidth      =   4680\r\n"
    "   Begin VB.CommandButton Command1\r\n"
    "      Caption         =   \"Top Width = x\"\r\n"
    "      Height          =   495\r\n"
    "      Left            =   1200\r\n"
    "      TabIndex        =   0\r\n"
    "      Top             =   960\r\n"
    "      Width           =   1215\r\n"
    "   End\r\n"
    "   Begin VB.Label Label1\r\n"
    "      BackColor       =   &H80000005&\r\n"
    "      Height          =   &H100\r\n"
    "      Left            =   -15\r\n"
    "      Top             =   0\r\n"
    "      Width           =   300\r\n"
    "      Height          =   45   ' the text after the number is a comment\r\n"
    "   End\r\n"
    "End\r\n"
    "Attribute VB_Name = \"Form1\"\r\n"
    "Private Sub Form_Resize()\r\n"
    "    If Width = 0 Then Height = 300\r\n"
    "    Left = 0: Top = 0: Width = 150: Height = 150\r\n"
    "End Sub\r\n"
    "Private Function CreateFormRegion(ScaleX As Single, ScaleY As Single, OffsetX As "
    "Integer, OffsetY As Integer) As Long\r\n"
    "'!Shaped Form Region Definition\r\n"
    "'!0,0,0,10,10,0,0,1\r\n";

// ClientWidth 4680 / 15 = 312 and ClientHeight 3195 / 15 = 213 size the form. Command1 is at 1200
// / 15 = 80 and 960 / 15 = 64, with right 80 + 1215 / 15 = 161 and bottom 64 + 495 / 15 = 97.
// Label1 takes its height from the later line, 45 / 15 = 3, and its right edge is -1 + 300 / 15 =
// 19.
TEST(FormHeaderReaderTest, AVisualBasic5FormIsSizedByItsClientSizeAndOutlinesItsControls) {
  FormHeaderReading reading = ReadHeader(kVisualBasic5Form, 15, 15);
  // A value that is not a number ("&H100") is skipped; -15 twips is a known
  // left edge of -1 pixel.
  EXPECT_EQ(reading.header.steps, (std::vector<FormOutlineStep>{
                                      {Kind::FormSize, 0, 0, 312, 213},
                                      {Kind::Control, 80, 64, 161, 97},
                                      {Kind::Control, -1, 0, 19, 3},
                                  }));
  // The marker is at index 34, counting from zero, so reading stops at 35 and the numbered point
  // line is left to the caller.
  EXPECT_EQ(reading.nextLine, 35u);  // the line after the marker
}

// Width 4920 / 15 = 328 and Height 3270 / 15 = 218 give the first FormSize at 0, 0; the form's
// Left and Top do not move it. The label gives 10, 10, 10 + 100, 10 + 20. The later ClientWidth
// 600 and ClientHeight 450 add a second FormSize of 40 by 30.
TEST(FormHeaderReaderTest, AVisualBasic4FormIsSizedByItsOwnFirstBox) {
  FormHeaderReading reading = ReadHeader(
      "Version 4.00\n"
      "Begin VB.Form ShapedForm\n"
      "   BorderStyle = 0        'None\n"
      "   Height = 3270\n"
      "   Width = 4920\n"
      "   Left = 7500\n"
      "   Top = 3900\n"
      "   Begin VB.Label Label1\n"
      "      Height = 300\n"
      "      Left = 150\n"
      "      Top = 150\n"
      "      Width = 1500\n"
      "   End\n"
      "   ClientWidth = 600\n"
      "   ClientHeight = 450\n"
      "   End\n"
      "Attribute VB_Name = \"ShapedForm\"\n");
  EXPECT_EQ(reading.header.steps, (std::vector<FormOutlineStep>{
                                      {Kind::FormSize, 0, 0, 328, 218},
                                      {Kind::Control, 10, 10, 110, 30},
                                      {Kind::FormSize, 0, 0, 40, 30},
                                  }));
  // The text splits into 17 lines, and with no marker nextLine equals that count.
  EXPECT_EQ(reading.nextLine, 17u);  // no marker: every line was read
}

// ClientWidth is written with no spaces, with no equals sign, and with a tab, so the form's width
// is never set. ScaleWidth does not count. In the frame, ClientLeft and ScaleLeft do not count as
// Left.
TEST(FormHeaderReaderTest, PatternsNeedSpacesAroundTheNameAndAnEqualsSignAfterIt) {
  FormHeaderReading reading = ReadHeader(
      "VERSION 5.00\n"
      "Begin VB.Form Form1\n"
      "   ClientHeight    =   3000\n"
      "   ScaleWidth      =   1500\n"
      "   ClientWidth=1500\n"
      "   ClientWidth 1500\n"
      "   ClientWidth\t=   1500\n"
      "   Begin VB.Frame Frame1\n"
      "      ClientLeft  =   15\n"
      "      Top         =   15\n"
      "      Height      =   15\n"
      "      ScaleLeft   =   15\n"
      "      Width       =   15\n");
  // Neither the client size nor the frame's box is ever complete.
  EXPECT_EQ(reading.header.steps, (std::vector<FormOutlineStep>{}));
}

TEST(FormHeaderReaderTest, ConvertsTwipsPerAxisRoundingHalvesToEven) {
  // Left/Width divide by the horizontal factor, Top/Height by the vertical.
  struct Case {
    std::string_view left;
    int16_t twipsPerPixelX;
    int32_t pixels;
  };
  // Worked rows: 45 / 30 = 1.5 rounds to 2, 75 / 30 = 2.5 also rounds to 2, -45 / 30 gives -2, and
  // 44 / 30 gives 1. A factor of 0 or -4 leaves 30 unconverted, and spaces and a leading zero
  // around 030 are accepted.
  const Case cases[] = {
      {"45", 30, 2},    {"75", 30, 2},    {"-45", 30, -2}, {"44", 30, 1},
      {"22.5", 15, 2},  {"7.5", 5, 2},    {"30", 0, 30},   {"30", -4, 30},
      {"  030  ", 15, 2},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.left);
    // Top 36 with a vertical factor of 12 always gives 3. Width and Height of 0 make each
    // control's right equal its left and its bottom equal its top.
    std::string text = "VERSION 5.00\nBegin VB.Form F\n ClientHeight = 30\n ClientWidth = 60\n"
                       " Left = " + std::string(row.left) + "\n Top = 36\n Width = 0\n Height = 0\n";
    FormHeaderReading reading = ReadHeader(text, row.twipsPerPixelX, 12);
    // Step 0 is the form's size, so the control under test is step 1.
    ASSERT_EQ(reading.header.steps.size(), 2u);
    EXPECT_EQ(reading.header.steps[1],
              (FormOutlineStep{Kind::Control, row.pixels, 3, row.pixels, 3}));
  }
}

TEST(FormHeaderReaderTest, ValuesBeyondThirtyTwoBitsAreSkippedAndSumsDoNotOverflow) {
  // The factor is 15, so ClientWidth and ClientHeight of 15 give a 1 by 1 form.
  constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
  FormHeaderReading reading = ReadHeader(
      "VERSION 5.00\n"
      "Begin VB.Form F\n"
      " ClientHeight = 15\n"
      " ClientWidth = 15\n"
      " Left = 32212254720\n"                  // 2^31 pixels
      " Left = 1e9\n"                          // not a decimal number
      " Left = 32212254705\n"                  // 2^31 - 1 pixels
      " Top = -32212254720\n"                  // -2^31 pixels
      " Width = 15\n"
      " Height = -15\n"
      " Height = 999999999999999999999999999999999999999999999999999999999999999\n");
  // Left is the largest int32 and Top the smallest. Adding the width of 1 and the height of -1
  // saturates at those limits instead of wrapping, and the too-long last Height is skipped, so -1
  // stands.
  EXPECT_EQ(reading.header.steps, (std::vector<FormOutlineStep>{
                                      {Kind::FormSize, 0, 0, 1, 1},
                                      {Kind::Control, kLargest, std::numeric_limits<int32_t>::min(),
                                       kLargest, std::numeric_limits<int32_t>::min()},
                                  }));
}

}  // namespace
}  // namespace morvane
