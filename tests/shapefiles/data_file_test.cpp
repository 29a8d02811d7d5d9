/*
 * Checks the binary data file. WriteDataFile turns a document's drawing objects into bytes and
 * reports its progress. ReadDataFile parses bytes back into objects, or gives an error naming the
 * file and, for a damaged file, the byte offset. A file is a nine-byte header that begins with the
 * ZEPRA signature, followed by one 14-byte record per object. A polygon record is followed by a
 * 16-bit point count and four bytes per point. Numbers are little-endian two's complement.
 */
#include "shapefiles/data_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/drawing_objects.h"
#include "support/number_text.h"

namespace morvane {
namespace {

using testing::MakeBox;
using testing::MakePolygon;
using testing::MakeRectangle;

constexpr std::string_view kPath = "shape.dat";

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

// Copies the objects out of their references so that the comparison is between the objects
// themselves.
std::vector<DrawingObject> Values(const DrawingObjectList& objects) {
  std::vector<DrawingObject> values;
  for (const DrawingObjectRef& object : objects) values.push_back(*object);
  return values;
}

// A complete file of the nine-byte header and one 14-byte record, used whole and also cut at
// various lengths below.
const std::string kOneRectangle = Bytes({0x5A, 0x45, 0x50, 0x52, 0x41, 0x06, 0x01, 0x00, 0x00, 0x00,
                                         0x14, 0x00, 0x0A, 0x00, 0x6E, 0x00, 0x46, 0x00, 0x00,
                                         0x00, 0x00, 0x00, 0x01});

TEST(DataFileTest, OneRectangleIsExactlyTwentyThreeBytes) {
  ShapeDocument document;
  document.DrawingObjects = {MakeRectangle(10, 20, 110, 70, CombineMethod::Or)};
  // A nullptr callback means no progress is reported.
  EXPECT_EQ(WriteDataFile(document, nullptr), kOneRectangle);

  auto objects = ReadDataFile(kOneRectangle, kPath);
  ASSERT_TRUE(objects) << objects.message();
  EXPECT_EQ(Values(*objects), Values(document.DrawingObjects));
}

TEST(DataFileTest, PolygonsAndNegativesRoundTripInTwosComplement) {
  ShapeDocument document;
  document.DrawingObjects = {
      MakePolygon({}, CombineMethod::Not, FillMode::Winding),
      MakeBox(ObjectType::RoundedRectangle, -1, -32768, 32767, 5, CombineMethod::And, 7, -8),
      MakePolygon({{-1, 2}, {3, -4}, {32767, -32768}}, CombineMethod::Xor),
      MakeBox(ObjectType::Ellipse, 0, 0, 40, 30, CombineMethod::Or)};
  std::vector<int> progress;
  std::string bytes = WriteDataFile(document, [&](int done) { progress.push_back(done); });
  // The callback is called after each object with the count written so far.
  EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4}));
  // Header: the largest point count is 3.
  EXPECT_EQ(bytes.substr(0, 9), Bytes({'Z', 'E', 'P', 'R', 'A', 6, 1, 3, 0}));
  // The empty polygon is its record and the count 0.
  EXPECT_EQ(bytes.substr(9, 16), Bytes({1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0}));
  // -1 is FF FF.
  EXPECT_EQ(bytes.substr(25 + 3, 2), Bytes({0xFF, 0xFF}));
  // Header 9, empty polygon 14 + 2, rounded rectangle 14, three-point polygon 14 + 2 + 12 and
  // ellipse 14, which makes 81 bytes.
  EXPECT_EQ(bytes.size(), 9u + 16 + 14 + (14 + 2 + 12) + 14);

  auto objects = ReadDataFile(bytes, kPath);
  ASSERT_TRUE(objects) << objects.message();
  EXPECT_EQ(Values(*objects), Values(document.DrawingObjects));
}

TEST(DataFileTest, HeaderAloneOpensAsAnEmptyShape) {
  auto objects = ReadDataFile(kOneRectangle.substr(0, 9), kPath);
  ASSERT_TRUE(objects) << objects.message();
  EXPECT_TRUE(objects->empty());
  // The version bytes and the point count are not used.
  auto anyHeader = ReadDataFile(Bytes({'Z', 'E', 'P', 'R', 'A', 0xFF, 0xFF, 0xFF, 0xFF}), kPath);
  ASSERT_TRUE(anyHeader) << anyHeader.message();
  EXPECT_TRUE(anyHeader->empty());
}

TEST(DataFileTest, WrongSignatureIsNotADataFile) {
  // Empty, too short, lower case, and shifted by one byte: the signature must match exactly at the
  // very start.
  for (std::string bytes : {std::string(), std::string("ZEPR"), std::string("zepra\x06\x01\0\0", 9),
                            std::string("XZEPRA")}) {
    auto objects = ReadDataFile(bytes, kPath);
    ASSERT_FALSE(objects);
    EXPECT_EQ(objects.message(), "shape.dat is not a valid data file.");
  }
}

// A file of the header and one record, its bytes changed by the test.
std::string Record(int type, int top, int method) {
  // The type lands at byte 9, the top at byte 10 and the method at byte 22, the record's last
  // byte, so the file is 23 bytes long.
  return Bytes({'Z', 'E', 'P', 'R', 'A', 6, 1, 0, 0, type, top, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                method});
}

TEST(DataFileTest, RefusesDamagedFilesNamingFileAndOffset) {
  const std::string polygon = Record(1, 1, 1);
  struct Case {
    std::string bytes;
    size_t offset;
  };
  // The offset is the start of the failing field or of the cut record. A file cut at 22 bytes
  // reports byte 9, a bad method reports byte 22, and short or missing points report byte 25,
  // where the points begin. Fill modes 0 and 3 are refused at byte 10.
  const Case cases[] = {
      {kOneRectangle.substr(0, 5), 5},                          // ends in the header
      {kOneRectangle.substr(0, 8), 5},                          // ends in the header
      {kOneRectangle.substr(0, 10), 9},                         // ends in a record
      {kOneRectangle.substr(0, 22), 9},                         // ends in a record
      {kOneRectangle + kOneRectangle.substr(9, 13), 23},        // ends in the second record
      {Record(4, 0, 1), 9},                                     // object type
      {Record(0xFF, 0, 1), 9},                                  // object type
      {Record(0, 0, 4), 22},                                    // method
      {Record(1, 0, 1) + Bytes({0, 0}), 10},                    // fill mode
      {Record(1, 3, 1) + Bytes({0, 0}), 10},                    // fill mode
      {polygon, 23},                                            // no point count
      {polygon + Bytes({1}), 23},                               // half a point count
      {polygon + Bytes({0xFF, 0xFF}), 23},                      // negative count
      {polygon + Bytes({0, 0x80}), 23},                         // negative count
      {polygon + Bytes({2, 0, 1, 0, 2, 0, 3, 0, 4}), 25},       // ends in the points
      {polygon + Bytes({1, 0}), 25},                            // no points at all
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(::testing::PrintToString(row.bytes));
    auto objects = ReadDataFile(row.bytes, kPath);
    ASSERT_FALSE(objects);
    std::string expectedStart = "shape.dat: byte " + FormatInteger(row.offset) + ": ";
    EXPECT_TRUE(objects.message().starts_with(expectedStart)) << objects.message();
    // A reason of more than ten characters must follow the prefix.
    EXPECT_GT(objects.message().size(), expectedStart.size() + 10);
  }
}

TEST(DataFileTest, ReadsAsManyObjectsAsTheDocumentHoldsAndNoMore) {
  std::string bytes = kOneRectangle.substr(0, 9);
  std::string record = kOneRectangle.substr(9);
  // Reserving the space spares repeated reallocations while the records are appended.
  bytes.reserve(9 + record.size() * (kMaxObjects + 1));
  for (int index = 0; index < kMaxObjects; ++index) bytes.append(record);
  auto most = ReadDataFile(bytes, kPath);
  ASSERT_TRUE(most) << most.message();
  EXPECT_EQ(most->size(), static_cast<size_t>(kMaxObjects));

  bytes.append(record);
  auto tooMany = ReadDataFile(bytes, kPath);
  ASSERT_FALSE(tooMany);
  // The error names the start of the one record beyond the limit.
  EXPECT_EQ(tooMany.message(), "shape.dat: byte " + FormatInteger(9 + 14 * kMaxObjects) +
                                   ": the shape has more than 32767 objects.");
}

}  // namespace
}  // namespace morvane
