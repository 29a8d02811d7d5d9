/*
 * Tests the writing of an animated form. Small helpers compute shape deltas, produce the form text
 * in memory, and search it line by line or by substring. The cases cover the rewriting of
 * CreateFormRegion calls, the generated region code, running twice over the same form, reading the
 * result back, a byte-order mark, and how WriteAnimatedForm replaces a file on disk or leaves it
 * untouched when it fails.
 */
#include "animator/animated_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "animator/shape_deltas.h"
#include "animator_test_files.h"
#include "shapefiles/shape_file_reader.h"
#include "support/drawing_objects.h"
#include "support/temp_folder.h"
#include "support/text_lines.h"

namespace morvane {
namespace {

using testing::MakeBox;
using testing::MakePolygon;
using testing::MakeRectangle;
using testing::SavedForm;
using testing::TempFolder;

// A delta error fails the test but still returns an empty list, so the caller can carry on.
DrawingObjectList Deltas(const DrawingObjectList& initial, const DrawingObjectList& final) {
  Expected<DrawingObjectList> deltas = ComputeShapeDeltas(initial, final);
  EXPECT_TRUE(deltas) << deltas.message();
  return deltas ? *deltas : DrawingObjectList{};
}

std::string Animate(std::string_view form, const DrawingObjectList& initial,
                    const DrawingObjectList& final, bool withExample = true) {
  const DrawingObjectList deltas = Deltas(initial, final);
  Expected<std::string> text =
      AnimatedFormText(form, "form.frm", {initial, deltas, withExample, WriterSettings{}}, {});
  EXPECT_TRUE(text) << text.message();
  return text ? *text : std::string();
}

// Matches whole lines only, so a fragment inside a longer line does not count.
bool HasLine(std::string_view text, std::string_view line) {
  std::vector<std::string_view> lines = SplitLines(text);
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Drops empty lines so that two texts can be compared without regard to their blank lines.
std::vector<std::string_view> NonEmptyLines(std::string_view text) {
  std::vector<std::string_view> lines = SplitLines(text);
  std::erase(lines, std::string_view());
  return lines;
}

// The search restarts one past each hit rather than past its end, so overlapping matches count:
// "aa" occurs twice in "aaa".
size_t Count(std::string_view text, std::string_view part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// A call with four arguments or fewer gains a leading 0, and a nested call counts as one argument.
// A call already at five, an unclosed call, unbalanced parentheses, a declaration and a bare name
// are left alone, and only the first call on a line is changed.
TEST(AddAnimationArgumentTest, InsertsOnlyIntoCallsOfFourArgumentsOrFewer) {
  struct Case {
    std::string_view line;
    std::string_view expected;
  };
  const Case cases[] = {
      {"    nRet = SetWindowRgn(Me.hWnd, CreateFormRegion(1, 1, 0, 0), True)",
       "    nRet = SetWindowRgn(Me.hWnd, CreateFormRegion(0, 1, 1, 0, 0), True)"},
      {"    X = CreateFormRegion(1, 1, 0, 0) + 0", "    X = CreateFormRegion(0, 1, 1, 0, 0) + 0"},
      {"    X = CreateFormRegion(Max(1, 2), 1, F(0, 0), 0)",
       "    X = CreateFormRegion(0, Max(1, 2), 1, F(0, 0), 0)"},
      {"    X = CreateFormRegion(1, 1)", "    X = CreateFormRegion(0, 1, 1)"},
      {"CreateFormRegion(0, 1, 1, 0, 0)", "CreateFormRegion(0, 1, 1, 0, 0)"},
      {"    X = CreateFormRegion(1, 1, 0, 0", "    X = CreateFormRegion(1, 1, 0, 0"},
      {"    X = CreateFormRegion(1, (1, 0, 0)", "    X = CreateFormRegion(1, (1, 0, 0)"},
      {"Public Function CreateFormRegion(A As Single) As Long",
       "Public Function CreateFormRegion(A As Single) As Long"},
      {"    A = CreateFormRegion(1, 1, 0, 0): B = CreateFormRegion(1, 1, 0, 0)",
       "    A = CreateFormRegion(0, 1, 1, 0, 0): B = CreateFormRegion(1, 1, 0, 0)"},
      {"    X = CreateFormRegion", "    X = CreateFormRegion"},
  };
  for (const Case& row : cases) {
    // The input line goes into the failure message so that the failing case is named.
    EXPECT_EQ(AddAnimationArgument(row.line), row.expected) << row.line;
  }
}

TEST(AnimatedFormTest, MovesEveryCoordinateFromTheInitialToTheFinalShape) {
  // The rectangle moves by 20, 0, 20, 20; the rounded corner goes from 4 to 2; the polygon's
  // second point moves from 60,5 to 40,7; its fill mode also changes.
  const DrawingObjectList initial = {
      MakeRectangle(10, 20, 110, 70),
      MakeBox(ObjectType::RoundedRectangle, 0, 0, 50, 40, CombineMethod::Xor, 4, 3),
      MakePolygon({{5, 5}, {60, 5}}, CombineMethod::Not, FillMode::Winding)};
  const DrawingObjectList final = {
      MakeRectangle(30, 20, 130, 90),
      MakeBox(ObjectType::RoundedRectangle, 0, 0, 50, 40, CombineMethod::Xor, 2, 3),
      MakePolygon({{15, 5}, {40, 7}}, CombineMethod::Not, FillMode::Alternate)};
  const std::string text = Animate(SavedForm(initial), initial, final);
  // The expected lines show these deltas: the rectangle as + Anim * 20 terms, the corner as 8 +
  // Anim * -4 (4 and 2 doubled), and the polygon point as 60 + Anim * -20 and 5 + Anim * 2.
  for (std::string_view line : {
           "Private Function CreateFormRegion(Anim As Double, ScaleX As Single, ScaleY As Single, "
           "OffsetX As Integer, OffsetY As Integer) As Long",
           "'!0,20,10,110,70,0,0,1",
           "    ObjectRegion = CreateRectRgn((10 + Anim * 20) * ScaleX *15 / "
           "Screen.TwipsPerPixelX + OffsetX, (20 + Anim * 0) * ScaleY *15 / "
           "Screen.TwipsPerPixelY + OffsetY, (110 + Anim * 20) * ScaleX *15 / "
           "Screen.TwipsPerPixelX + OffsetX, (70 + Anim * 20) * ScaleY *15 / "
           "Screen.TwipsPerPixelY + OffsetY)",
           "    nRet = CombineRgn(ResultRegion, ObjectRegion, ObjectRegion, RGN_COPY)",
           "    ObjectRegion = CreateRoundRectRgn((0 + Anim * 0) * ScaleX *15 / "
           "Screen.TwipsPerPixelX + OffsetX, (0 + Anim * 0) * ScaleY *15 / "
           "Screen.TwipsPerPixelY + OffsetY, (50 + Anim * 0) * ScaleX *15 / "
           "Screen.TwipsPerPixelX + OffsetX, (40 + Anim * 0) * ScaleY *15 / "
           "Screen.TwipsPerPixelY + OffsetY, (8 + Anim * -4) * ScaleX *15 / "
           "Screen.TwipsPerPixelX, (6 + Anim * 0) * ScaleY *15 / Screen.TwipsPerPixelY)",
           "    nRet = CombineRgn(ResultRegion, HolderRegion, ObjectRegion, 3)",
           "'!1,2,0,0,0,0,0,3",
           "'!:5,5,60,5,End",
           "        PolyPoints(Counter).X = GP0X(Anim, Counter) * ScaleX * 15 / "
           "Screen.TwipsPerPixelX + OffsetX",
           "        PolyPoints(Counter).Y = GP0Y(Anim, Counter) * ScaleY *15 / "
           "Screen.TwipsPerPixelY + OffsetY",
           "    ObjectRegion = CreatePolygonRgn(PolyPoints(0), 2, 2)",
           "Private Function GP0X(Anim As Double, Number As Integer) As Integer",
           "        GP0X = 60 + Anim * -20",
           "        GP0Y = 5 + Anim * 2",
           "    nRet = SetWindowRgn(Me.hWnd, CreateFormRegion(0, 1, 1, 0, 0), True)",
           "        SetWindowRgn Me.hWnd, CreateFormRegion(iStep, 1, 1, 0, 0), True",
       }) {
    EXPECT_TRUE(HasLine(text, line)) << line;
  }
  // The old GP0X signature without Anim must not remain beside the new one.
  EXPECT_FALSE(HasLine(text, "Private Function GP0X(Number As Integer) As Integer"));
  EXPECT_EQ(Count(text, "Private Function CreateFormRegion("), 1u);
  EXPECT_TRUE(text.ends_with("End Sub\r\n"));
  // Every line break in the output is a CRLF pair.
  EXPECT_EQ(Count(text, "\n"), Count(text, "\r\n"));
}

TEST(AnimatedFormTest, AnimatingTwiceReplacesInsteadOfAdding) {
  DrawingObjectList initial;
  DrawingObjectList final;
  // Twelve polygons give generated procedures GP0X through GP11X, so two-digit numbers must be
  // replaced as well.
  for (int16_t number = 0; number < 12; ++number) {
    initial.push_back(MakePolygon({{number, 0}, {0, number}}));
    final.push_back(MakePolygon({{0, number}, {number, 0}}));
  }
  const std::string once = Animate(SavedForm(initial), initial, final);
  // Animating text that is already animated must replace the earlier generated code rather than
  // add a second copy.
  const std::string twice = Animate(once, initial, final);
  // Only the empty line that followed the dropped procedures stays behind.
  EXPECT_EQ(NonEmptyLines(twice), NonEmptyLines(once));
  EXPECT_EQ(Count(twice, "Private Function GP11X(Anim As Double"), 1u);
  EXPECT_EQ(Count(twice, "(Number As Integer)"), 0u);
  EXPECT_EQ(Count(twice, "Private Sub ExampleAnimate("), 1u);
  // This text would mean the leading 0 had been inserted again into a call that was already
  // rewritten.
  EXPECT_EQ(Count(twice, "CreateFormRegion(0, 0, 1, 1, 0, 0)"), 0u);

  // Without the example, one from an earlier run is kept.
  const std::string kept = Animate(once, initial, final, false);
  EXPECT_EQ(Count(kept, "Private Sub ExampleAnimate("), 1u);
  // With no example requested and none from an earlier run, the text holds no ExampleAnimate at
  // all.
  const std::string none = Animate(SavedForm(initial), initial, final, false);
  EXPECT_EQ(Count(none, "ExampleAnimate"), 0u);
}

TEST(AnimatedFormTest, TheEditorReopensTheInitialShape) {
  const DrawingObjectList initial = {MakeRectangle(10, 20, 110, 70),
                                     MakePolygon({{5, 5}, {60, 5}, {30, 40}}, CombineMethod::Xor)};
  const DrawingObjectList final = {MakeRectangle(30, 20, 130, 90),
                                   MakePolygon({{6, 5}, {61, 5}, {31, 40}}, CombineMethod::Xor)};
  // The form is saved from the final shapes, yet reading it back must give the initial shapes, the
  // end of the animation where Anim is 0.
  const std::string text = Animate(SavedForm(final), initial, final);
  ReadOutcome<ShapeFileContent> content =
      ReadShapeFile(text, FileKind::VisualBasic5, "form.frm", 15, 15, ReadAnswers{});
  ASSERT_TRUE(content) << content.message();
  ASSERT_EQ(content->objects.size(), initial.size());
  for (size_t position = 0; position < initial.size(); ++position) {
    EXPECT_EQ(*content->objects[position], *initial[position]);
  }
  // Reading the animated form back calls for no decision.
  EXPECT_FALSE(content.decision());
}

// A form that starts with a UTF-8 byte-order mark is animated as if the
// mark were absent, and keeps it.
TEST(AnimatedFormTest, AFormThatStartsWithAByteOrderMarkKeepsIt) {
  const DrawingObjectList initial = {MakeRectangle(10, 20, 110, 70)};
  const DrawingObjectList final = {MakeRectangle(30, 20, 130, 90)};
  const std::string form = SavedForm(final);
  EXPECT_EQ(Animate(std::string(kUtf8ByteOrderMark) + form, initial, final),
            std::string(kUtf8ByteOrderMark) + Animate(form, initial, final));
}

TEST(AnimatedFormTest, ReplacesTheFormThroughATemporaryFileOfItsOwn) {
  TempFolder folder;
  const DrawingObjectList initial = {MakeRectangle(10, 20, 110, 70)};
  const DrawingObjectList final = {MakeRectangle(30, 20, 130, 90)};
  const DrawingObjectList deltas = Deltas(initial, final);
  const std::string form = SavedForm(initial);
  folder.Write("form.frm", form);
  // A link planted where a temporary file might be expected is not written through.
  folder.Write("victim", "not ours");
  // A symlink stands where a temporary file named form.frm.tmp would go; it must be neither
  // written through nor removed.
  std::filesystem::create_symlink(folder.Path("victim"), folder.Path("form.frm.tmp"));
  std::vector<int> progress;
  Status status = WriteAnimatedForm(folder.Path("form.frm"),
                                    {initial, deltas, true, WriterSettings{}},
                                    [&progress](int position) { progress.push_back(position); });
  ASSERT_TRUE(status) << status.message();
  // The link still appears in the listing and its target is unchanged, so the writer used a
  // temporary file of its own and put it in place as form.frm.
  EXPECT_EQ(folder.Listing(), "form.frm form.frm.tmp victim");
  EXPECT_EQ(folder.Read("victim"), "not ours");
  EXPECT_EQ(folder.Read("form.frm"), Animate(form, initial, final));
  // A single-form write reports progress once, at position 1.
  EXPECT_EQ(progress, std::vector<int>{1});
}

TEST(AnimatedFormTest, AFunctionThatNeverEndsLeavesTheFormAlone) {
  TempFolder folder;
  const DrawingObjectList initial = {MakeRectangle(10, 20, 110, 70)};
  const DrawingObjectList deltas = Deltas(initial, initial);
  // A generated GP3X function with no End Function after it makes the form unreadable for
  // replacement.
  const std::string form =
      SavedForm(initial) + "Private Function GP3X(Number As Integer) As Integer\r\n    Case 0\r\n";
  folder.Write("form.frm", form);
  const std::string listing = folder.Listing();
  Status status =
      WriteAnimatedForm(folder.Path("form.frm"), {initial, deltas, true, WriterSettings{}}, {});
  ASSERT_FALSE(status);
  // The failure names the file and the missing "End Function", and leaves the form's bytes and the
  // folder's listing as they were.
  EXPECT_NE(status.message().find(folder.Path("form.frm")), std::string::npos);
  EXPECT_NE(status.message().find("\"End Function\""), std::string::npos);
  EXPECT_EQ(folder.Read("form.frm"), form);
  EXPECT_EQ(folder.Listing(), listing);

  // A path that does not exist also fails, and creates nothing.
  Status missing = WriteAnimatedForm(folder.Path("gone.frm"),
                                     {initial, deltas, true, WriterSettings{}}, {});
  EXPECT_FALSE(missing);
  EXPECT_EQ(folder.Listing(), listing);
}

TEST(AnimatedFormTest, WhatOpenWouldNotTakeForAFormIsLeftAlone) {
  TempFolder folder;
  const DrawingObjectList initial = {MakeRectangle(10, 20, 110, 70)};
  const DrawingObjectList deltas = Deltas(initial, initial);
  // The region function readable, but no form's header above it.
  const std::string form = SavedForm(initial);
  // Cutting the text through its first CRLF removes the form's header but keeps the region
  // function readable.
  const std::string code = form.substr(form.find("\r\n") + 2);
  folder.Write("code.txt", code);
  Status status =
      WriteAnimatedForm(folder.Path("code.txt"), {initial, deltas, true, WriterSettings{}}, {});
  ASSERT_FALSE(status);
  // The message says the text is not a Visual Basic form, and the file stays as written with no
  // other file added.
  EXPECT_EQ(status.message(),
            "Unable to animate " + folder.Path("code.txt") + ": it is not a Visual Basic form.");
  EXPECT_EQ(folder.Read("code.txt"), code);
  EXPECT_EQ(folder.Listing(), "code.txt");
}

}  // namespace
}  // namespace morvane
