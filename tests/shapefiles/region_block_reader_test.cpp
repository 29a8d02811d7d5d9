/*
 * Tests ReadRegionBlock, which turns the prefixed object and point lines of a region block into
 * drawing objects, and FindMarkerLine, which finds where a block starts. The reader comes in two
 * forms: one over lines split beforehand, starting at an index, and one over a LineReader on the
 * raw text. Read runs both and checks that they agree. On damaged point lines the reader does not
 * ask the user itself: it returns a pending decision holding the question, and the caller reads
 * again with the answers so far, as ReadAskingUser does with FakeUserDialogs. Malformed lines and
 * overlong input are refused with a message naming the file and line.
 */
#include "shapefiles/region_block_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shapefiles/read_asking_user.h"
#include "support/drawing_objects.h"
#include "support/fake_user_dialogs.h"
#include "support/number_text.h"
#include "support/text_lines.h"

namespace morvane {
namespace {

using testing::FakeUserDialogs;
using testing::MakeBox;
using testing::MakePolygon;
using testing::MakeRectangle;

constexpr std::string_view kPath = "shape.frm";

// Copies the objects out of their references so expectations compare contents rather than
// identity.
std::vector<DrawingObject> Values(const DrawingObjectList& objects) {
  std::vector<DrawingObject> values;
  for (const DrawingObjectRef& object : objects) values.push_back(*object);
  return values;
}

// An ASSERT here returns only from this helper, so the calling lambda still returns the outcome.
void ExpectSameOutcome(const ReadOutcome<RegionBlockReading>& listed,
                       const ReadOutcome<RegionBlockReading>& inPlace) {
  ASSERT_EQ(bool(listed), bool(inPlace));
  EXPECT_EQ(listed.decision() != nullptr, inPlace.decision() != nullptr);
  // A refusal carries a message instead of objects, so only the messages are compared.
  if (!listed) {
    EXPECT_EQ(listed.message(), inPlace.message());
    return;
  }
  EXPECT_EQ(Values(listed->objects), Values(inPlace->objects));
  EXPECT_EQ(listed->stoppedByUser, inPlace->stoppedByUser);
}

// Reads as a command does, putting the reader's questions to dialogs. Lines
// split beforehand and lines read in place must give the same outcome.
ReadOutcome<RegionBlockReading> Read(std::string_view text, UserDialogs& dialogs,
                                     BlockLanguage language = BlockLanguage::VisualBasic,
                                     BlockEnd end = BlockEnd::EndFunctionOrUnitEnd) {
  std::vector<std::string_view> lines = SplitLines(text);
  // The lambda gets the answers collected so far and may run more than once; every run checks both
  // readers against each other.
  return ReadAskingUser(dialogs, [&](const ReadAnswers& answers) {
    auto listed = ReadRegionBlock(lines, 0, language, kPath, end, answers);
    auto inPlace = ReadRegionBlock(LineReader(text), language, kPath, end, answers);
    ExpectSameOutcome(listed, inPlace);
    return inPlace;
  });
}

// Point lines as the writer lays them out: 125 points a line, "EndL" after
// each full line, "End" after the last point.
std::string PointLines(std::string_view prefix, int count) {
  // Each point is written as X followed by its negative as Y, so a test can check every point from
  // its index alone.
  std::string text(prefix);
  for (int index = 0; index < count; ++index) {
    text.append(FormatInteger(index)).append(",").append(FormatInteger(-index)).append(",");
    // After every 125th point the line closes with "EndL" and a new prefixed line begins, so a
    // count of 125 leaves "End" alone on the last line.
    if ((index + 1) % 125 == 0) text.append("EndL\n").append(prefix);
  }
  return text.append("End\n");
}

TEST(RegionBlockReaderTest, ReadsEachObjectTypeWithTopBeforeLeftAndSkipsOtherLines) {
  FakeUserDialogs dialogs;
  // No marker line is given: the reader starts at the first line it is handed and skips comment
  // and code lines between object lines.
  auto reading = Read(
      "'Lines starting with '! are required for reading the form shape using the\n"
      "'!0,20,10,110,70,0,0,1\n"
      "    ObjectRegion = CreateRectRgn(10, 20, 110, 70)\n"
      "'!2,5,0,50,40,8,6,0\n"
      "'!3,-5,-10,40,30,0,0,3\n"
      "'!1,2,0,0,0,0,0,2\n"
      "'!:5,5,60,5,30,40,End\n"
      "\n",
      dialogs);
  ASSERT_TRUE(reading) << reading.message();
  EXPECT_FALSE(reading->stoppedByUser);
  // The last field maps 1 to Or, 0 to And, 3 to Not and 2 to Xor; a polygon's second field is its
  // fill mode, 2 giving Winding; the rounded rectangle's sixth and seventh fields carry 8 and 6.
  EXPECT_EQ(
      Values(reading->objects),
      Values({MakeRectangle(10, 20, 110, 70, CombineMethod::Or),
              MakeBox(ObjectType::RoundedRectangle, 0, 5, 50, 40, CombineMethod::And, 8, 6),
              MakeBox(ObjectType::Ellipse, -10, -5, 40, 30, CombineMethod::Not),
              MakePolygon({{5, 5}, {60, 5}, {30, 40}}, CombineMethod::Xor, FillMode::Winding)}));
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST(RegionBlockReaderTest, ReadsPolygonsAcrossContinuedPointLines) {
  // Zero points, where the point line is just "End", and counts on either side of one and two full
  // lines of 125.
  for (int count : {0, 1, 124, 125, 126, 250}) {
    SCOPED_TRACE(count);
    std::string text = "'!1,1,0,0,0,0,0,1\n" + PointLines("'!:", count) + "'!0,1,2,3,4,0,0,1\n";
    FakeUserDialogs dialogs;
    auto reading = Read(text, dialogs);
    ASSERT_TRUE(reading) << reading.message();
    ASSERT_EQ(reading->objects.size(), 2u);
    const std::vector<PolyPoint>& points = reading->objects[0]->PolyPoints;
    ASSERT_EQ(points.size(), static_cast<size_t>(count));
    for (int index = 0; index < count; ++index) {
      EXPECT_EQ(points[index], (PolyPoint{static_cast<int16_t>(index), static_cast<int16_t>(-index)}));
    }
    // The rectangle after the polygon shows reading resumed at the right line; its fifth field, 4,
    // is the bottom.
    EXPECT_EQ(reading->objects[1]->Bottom, 4);
  }
  // The layout the 125-point case relies on: one full line, then "End" alone.
  EXPECT_TRUE(PointLines("'!:", 125).ends_with("124,-124,EndL\n'!:End\n"));
}

TEST(RegionBlockReaderTest, SlashPrefixesReadTheSameShapeAndIgnoreTheOtherLanguagesLines) {
  // The "'!0,1,1,1,1" line uses the Visual Basic prefix: the Delphi and C++ readers skip it, and
  // the Visual Basic reader reads only it; the polygon's trailing 0 gives And.
  const std::string slash =
      "Lines starting with //! are required for reading the form shape using the\n"
      "'!0,1,1,1,1,0,0,1\n"
      "//!0,20,10,110,70,0,0,1\n"
      "//!1,1,0,0,0,0,0,0\n"
      "//!:5,5,60,5,EndL\n"
      "//!:30,40,End\n";
  for (BlockLanguage language : {BlockLanguage::Delphi, BlockLanguage::Cpp}) {
    FakeUserDialogs dialogs;
    auto reading = Read(slash, dialogs, language);
    ASSERT_TRUE(reading) << reading.message();
    EXPECT_EQ(Values(reading->objects),
              Values({MakeRectangle(10, 20, 110, 70),
                      MakePolygon({{5, 5}, {60, 5}, {30, 40}}, CombineMethod::And)}));
  }
  FakeUserDialogs dialogs;
  auto visualBasic = Read(slash, dialogs, BlockLanguage::VisualBasic);
  ASSERT_TRUE(visualBasic) << visualBasic.message();
  EXPECT_EQ(Values(visualBasic->objects), Values({MakeRectangle(1, 1, 1, 1)}));
}

TEST(RegionBlockReaderTest, ReadingEndsAtTheBlocksLastLine) {
  struct Case {
    std::string_view endLine;
    BlockEnd end;
    size_t objects;
  };
  // "End Function" ends the block in both modes, "end." only when unit ends are allowed, and a
  // trailing space or a bare "End" ends nothing, so the second object is read.
  const Case cases[] = {
      {"End Function", BlockEnd::EndFunctionOrUnitEnd, 1},
      {"End Function", BlockEnd::EndFunctionOnly, 1},
      {"end.", BlockEnd::EndFunctionOrUnitEnd, 1},
      {"end.", BlockEnd::EndFunctionOnly, 2},
      {"End Function ", BlockEnd::EndFunctionOrUnitEnd, 2},
      {"End", BlockEnd::EndFunctionOrUnitEnd, 2},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.endLine);
    std::string text = "'!0,0,0,5,5,0,0,1\n" + std::string(row.endLine) + "\n'!0,0,0,9,9,0,0,1\n";
    FakeUserDialogs dialogs;
    auto reading = Read(text, dialogs, BlockLanguage::VisualBasic, row.end);
    ASSERT_TRUE(reading) << reading.message();
    EXPECT_EQ(reading->objects.size(), row.objects);
  }
}

TEST(RegionBlockReaderTest, FindsTheMarkerAsAWholeLineOnly) {
  // Only the exact, case-matching marker with nothing after it counts; the search starts at the
  // given index and returns lines.size() when no marker is found.
  std::vector<std::string_view> lines = {"'!Shaped Form Region Definition ",
                                         "'!shaped form region definition",
                                         "'!Shaped Form Region Definition", "x",
                                         "'!Shaped Form Region Definition"};
  EXPECT_EQ(FindMarkerLine(lines, 0, kVisualBasicPrefixes.marker), 2u);
  EXPECT_EQ(FindMarkerLine(lines, 3, kVisualBasicPrefixes.marker), 4u);
  EXPECT_EQ(FindMarkerLine(lines, 0, kSlashPrefixes.marker), lines.size());
}

void ExpectCorruptQuestion(const FakeUserDialogs& dialogs) {
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const MessageRequest& question = dialogs.messages[0];
  EXPECT_EQ(question.text, "Region information is corrupt.  Continue loading anyway?");
  EXPECT_EQ(question.title, "Error");
  EXPECT_EQ(question.icon, MessageIcon::Error);
  EXPECT_EQ(question.buttons, MessageButtons::YesNo);
  EXPECT_EQ(question.defaultButton, 1);
}

TEST(RegionBlockReaderTest, NoToTheCorruptQuestionStopsReading) {
  FakeUserDialogs dialogs;
  dialogs.answers = {MessageAnswer::No};
  // The polygon's object line is followed by a code line instead of points; answering No stops
  // reading, dropping the polygon and the rectangle after it but keeping the rectangle before.
  auto reading = Read(
      "'!0,0,0,5,5,0,0,1\n"
      "'!1,1,0,0,0,0,0,1\n"
      "    ReDim PolyPoints(0 To 2)\n"
      "'!0,0,0,9,9,0,0,1\n",
      dialogs);
  ASSERT_TRUE(reading) << reading.message();
  EXPECT_TRUE(reading->stoppedByUser);
  EXPECT_EQ(Values(reading->objects), Values({MakeRectangle(0, 0, 5, 5)}));
  ExpectCorruptQuestion(dialogs);
}

TEST(RegionBlockReaderTest, YesKeepsThePointsReadSoFarAndSkipsTheDamagedLine) {
  // The damaged line looks like an object line; it is not read as one.
  FakeUserDialogs dialogs;
  dialogs.answers = {MessageAnswer::Yes};
  // The point line ends in "EndL" but no point line follows; Yes keeps the two points, skips the
  // "7,7" line and reads on to the rectangle with method 2.
  auto reading = Read(
      "'!1,1,0,0,0,0,0,1\n"
      "'!:5,5,6,6,EndL\n"
      "'!0,0,0,7,7,0,0,1\n"
      "'!0,0,0,9,9,0,0,2\n",
      dialogs);
  ASSERT_TRUE(reading) << reading.message();
  EXPECT_FALSE(reading->stoppedByUser);
  EXPECT_EQ(Values(reading->objects),
            Values({MakePolygon({{5, 5}, {6, 6}}), MakeRectangle(0, 0, 9, 9, CombineMethod::Xor)}));
  ExpectCorruptQuestion(dialogs);

  // A damaged line that ends the block still ends it.
  FakeUserDialogs endDialogs;
  endDialogs.answers = {MessageAnswer::Yes};
  // The polygon gets no points, and "End Function" still ends the block, so the 9 by 9 rectangle
  // is not read.
  auto ended = Read("'!1,1,0,0,0,0,0,1\nEnd Function\n'!0,0,0,9,9,0,0,1\n", endDialogs);
  ASSERT_TRUE(ended) << ended.message();
  EXPECT_EQ(Values(ended->objects), Values({MakePolygon({})}));
}

TEST(RegionBlockReaderTest, AskingIsTheCallersTheReaderReturnsItsQuestion) {
  const std::string text =
      "'!1,1,0,0,0,0,0,1\n"
      "'!:5,5,6,6,EndL\n"
      "'!0,0,0,7,7,0,0,1\n"
      "'!1,1,0,0,0,0,0,1\n"
      "End Function\n";
  std::vector<std::string_view> lines = SplitLines(text);
  // Calls the list reader directly with a fixed list of answers, so no dialog is involved and a
  // missing answer shows as a pending decision.
  auto read = [&](std::vector<CorruptRegionAnswer> given) {
    return ReadRegionBlock(lines, 0, BlockLanguage::VisualBasic, kPath,
                           BlockEnd::EndFunctionOrUnitEnd, ReadAnswers{std::move(given)});
  };
  using enum CorruptRegionAnswer;

  // Each damaged polygon needs its own answer; without one, the question.
  for (const auto& given : {std::vector<CorruptRegionAnswer>{}, std::vector{GoOn}}) {
    auto pending = read(given);
    ASSERT_TRUE(pending.decision());
    const MessageRequest& question = pending.decision()->question;
    EXPECT_EQ(question.text, "Region information is corrupt.  Continue loading anyway?");
    EXPECT_EQ(question.title, "Error");
    EXPECT_EQ(question.icon, MessageIcon::Error);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.defaultButton, 1);
  }

  // The first GoOn keeps the first polygon's points and skips the "7,7" line; the second keeps the
  // empty polygon before "End Function".
  auto goneOn = read({GoOn, GoOn});
  ASSERT_TRUE(goneOn) << goneOn.message();
  EXPECT_FALSE(goneOn->stoppedByUser);
  EXPECT_EQ(Values(goneOn->objects), Values({MakePolygon({{5, 5}, {6, 6}}), MakePolygon({})}));

  // Stop at the second polygon drops it but keeps what was read before it.
  auto stopped = read({GoOn, Stop});
  ASSERT_TRUE(stopped) << stopped.message();
  EXPECT_TRUE(stopped->stoppedByUser);
  EXPECT_EQ(Values(stopped->objects), Values({MakePolygon({{5, 5}, {6, 6}})}));

  auto stoppedFirst = read({Stop});
  ASSERT_TRUE(stoppedFirst) << stoppedFirst.message();
  EXPECT_TRUE(stoppedFirst->stoppedByUser);
  EXPECT_TRUE(stoppedFirst->objects.empty());
}

TEST(RegionBlockReaderTest, RefusesMalformedLinesNamingFileAndLine) {
  struct Case {
    std::string_view text;
    int line;
  };
  const Case cases[] = {
      {"'!0,20,10,110,70,0,0\n", 2},              // seven fields
      {"'!0,20,10,110,70,0,0,1,2\n", 2},          // nine fields
      {"'!\n", 2},                                // no fields
      {"'!0,20,x,110,70,0,0,1\n", 2},             // not a number
      {"'!0, 20,10,110,70,0,0,1\n", 2},           // a space
      {"'!0,20,10,110,70,0,0,\n", 2},             // empty last field
      {"'!0,32768,10,110,70,0,0,1\n", 2},         // beyond 16 bits
      {"'!0,20,-32769,110,70,0,0,1\n", 2},        // beyond 16 bits
      {"'!4,20,10,110,70,0,0,1\n", 2},            // object type
      {"'!-1,20,10,110,70,0,0,1\n", 2},           // object type
      {"'!0,20,10,110,70,0,0,4\n", 2},            // method
      {"'!0,20,10,110,70,0,0,99999999999\n", 2},  // beyond 32 bits
      {"'!1,0,0,0,0,0,0,1\n'!:End\n", 2},         // fill mode
      {"'!1,3,0,0,0,0,0,1\n'!:End\n", 2},         // fill mode
      {"'!1,1,0,0,0,0,0,1\n'!:5,5,60\n", 3},      // no End
      {"'!1,1,0,0,0,0,0,1\n'!:5,5,\n", 3},        // no End
      {"'!1,1,0,0,0,0,0,1\n'!:5,5,End \n", 3},    // not exactly End
      {"'!1,1,0,0,0,0,0,1\n'!:EndL\n'!:End\n", 3},  // EndL with no point before it
      {"'!1,1,0,0,0,0,0,1\n'!:5,5,60,End\n", 3},  // X and no Y
      {"'!1,1,0,0,0,0,0,1\n'!:5,5\n", 3},         // X and no Y
      {"'!1,1,0,0,0,0,0,1\n'!:a,5,End\n", 3},     // not a number
      {"'!1,1,0,0,0,0,0,1\n'!:5,40000,End\n", 3},  // beyond 16 bits
      {"'!1,1,0,0,0,0,0,1\n", 2},                 // file ends after the object line
      {"'!1,1,0,0,0,0,0,1\n'!:1,2,EndL\n", 3},    // file ends after "EndL"
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.text);
    FakeUserDialogs dialogs;
    auto reading = Read("' generated code\n" + std::string(row.text), dialogs);
    ASSERT_FALSE(reading);
    std::string expectedStart = std::string(kPath) + ": line " + FormatInteger(row.line) + ": ";
    EXPECT_TRUE(reading.message().starts_with(expectedStart)) << reading.message();
    // The message must go on past the file and line to say what was wrong.
    EXPECT_GT(reading.message().size(), expectedStart.size() + 10);
    // Malformed lines are refused outright and never put to the user as a question.
    EXPECT_TRUE(dialogs.messages.empty());
  }
}

TEST(RegionBlockReaderTest, SaysWhatAnObjectFieldMustBe) {
  FakeUserDialogs dialogs;
  // Field numbers in the message start at 1: the eighth field is the combine method, and 7 lies
  // outside 0 to 3.
  auto reading = Read("'!0,20,10,110,70,0,0,7\n", dialogs);
  ASSERT_FALSE(reading);
  EXPECT_EQ(reading.message(),
            "shape.frm: line 1: field 8 (combine method) must be a whole number from 0 to 3.");
}

TEST(RegionBlockReaderTest, RefusesMorePointsOrObjectsThanTheDocumentHolds) {
  FakeUserDialogs dialogs;
  // A polygon of exactly kMaxPolygonPoints points is read, and one more point is refused.
  std::string polygon = "'!1,1,0,0,0,0,0,1\n" + PointLines("'!:", kMaxPolygonPoints);
  auto full = Read(polygon, dialogs);
  ASSERT_TRUE(full) << full.message();
  EXPECT_EQ(full->objects[0]->PolyPoints.size(), static_cast<size_t>(kMaxPolygonPoints));
  auto tooLong = Read("'!1,1,0,0,0,0,0,1\n" + PointLines("'!:", kMaxPolygonPoints + 1), dialogs);
  ASSERT_FALSE(tooLong);
  EXPECT_EQ(tooLong.message(), "shape.frm: line 264: a polygon has more than 32767 points.");

  std::string objects;
  for (int index = 0; index < kMaxObjects; ++index) objects.append("'!0,0,0,1,1,0,0,1\n");
  auto most = Read(objects, dialogs);
  ASSERT_TRUE(most) << most.message();
  EXPECT_EQ(most->objects.size(), static_cast<size_t>(kMaxObjects));
  auto tooMany = Read(objects + "'!0,0,0,1,1,0,0,1\n", dialogs);
  ASSERT_FALSE(tooMany);
  EXPECT_EQ(tooMany.message(), "shape.frm: line 32768: the shape has more than 32767 objects.");
}

}  // namespace
}  // namespace morvane
