/*
 * Turns a shape's drawing objects into the data file's bytes and back. WriteDataFile sizes its
 * buffer with DataFileSize, writes the signature, two version bytes and the largest polygon point
 * count, then one record per object through AppendRecord. ReadDataFile checks the signature and
 * header, then calls ReadObject in a loop, each call returning the offset of the next record; the
 * first failed check ends the read with a Failure naming the byte offset. Both directions use
 * little-endian 16-bit two's complement integers.
 */
#include "shapefiles/data_file.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "shapefiles/region_block_format.h"
#include "support/number_text.h"

namespace morvane {
namespace {

constexpr std::string_view kSignature = "ZEPRA";
constexpr std::string_view kNotDataFile = " is not a valid data file.";
// The 5 signature bytes, 2 version bytes and the 2-byte largest point count.
constexpr size_t kHeaderSize = 9;
// The type byte, six 16-bit fields and the method byte: 1 + 12 + 1.
constexpr size_t kRecordSize = 14;
constexpr size_t kPointCountSize = 2;
constexpr size_t kPointSize = 4;

// Causes of a refused file, each after "<file>: byte <offset>: ".
constexpr std::string_view kEndsInHeader = "the file ends inside its 9-byte header.";
constexpr std::string_view kEndsInRecord = "the file ends inside a 14-byte object record.";
constexpr std::string_view kWrongObjectType = "the object type must be 0 to 3.";
constexpr std::string_view kWrongFillMode = "a polygon's fill mode must be 1 or 2.";
constexpr std::string_view kWrongMethod = "the combine method must be 0 to 3.";
constexpr std::string_view kEndsInPointCount = "the file ends inside a polygon's point count.";
constexpr std::string_view kNegativePointCount = "a polygon's point count is negative.";
constexpr std::string_view kEndsInPoints = "the file ends inside a polygon's points.";
constexpr std::string_view kTooManyObjects = "the shape has more than 32767 objects.";

// ---- Writing ----

void AppendByte(std::string& out, int32_t value) {
  // Only the low 8 bits are kept.
  out.push_back(static_cast<char>(static_cast<uint8_t>(value)));
}

// Little-endian two's complement.
void AppendInt16(std::string& out, int16_t value) {
  auto bits = static_cast<uint16_t>(value);
  out.push_back(static_cast<char>(bits & 0xFF));
  out.push_back(static_cast<char>(bits >> 8));
}

size_t DataFileSize(const DrawingObjectList& objects) {
  size_t size = kHeaderSize;
  for (const DrawingObjectRef& object : objects) {
    size += kRecordSize;
    // A polygon of 3 points adds 14 + 2 + 3 * 4 = 28 bytes.
    if (object->IsPolygon()) size += kPointCountSize + kPointSize * object->PolyPoints.size();
  }
  return size;
}

void AppendRecord(std::string& out, const DrawingObject& object) {
  AppendByte(out, CodeOf(object.ObjectType));
  // For a polygon, Top carries its fill mode, the field ReadObject checks.
  AppendInt16(out, object.Top);
  AppendInt16(out, object.Left);
  AppendInt16(out, object.Right);
  AppendInt16(out, object.Bottom);
  AppendInt16(out, object.RoundedRectX);
  AppendInt16(out, object.RoundedRectY);
  AppendByte(out, CodeOf(object.Method));
  if (!object.IsPolygon()) return;
  // The count goes out as 16 bits, the width ReadObject reads it back at.
  AppendInt16(out, static_cast<int16_t>(object.PolyPoints.size()));
  for (const PolyPoint& point : object.PolyPoints) {
    AppendInt16(out, point.X);
    AppendInt16(out, point.Y);
  }
}

// ---- Reading ----

uint8_t ByteAt(std::string_view bytes, size_t offset) {
  return static_cast<uint8_t>(bytes[offset]);
}

int16_t Int16At(std::string_view bytes, size_t offset) {
  // Low byte first: bytes 0x34 0x12 give 0x1234, and 0xFF 0xFF gives -1.
  auto bits = static_cast<uint16_t>(ByteAt(bytes, offset) | (ByteAt(bytes, offset + 1) << 8));
  return static_cast<int16_t>(bits);
}

Failure OffsetFailure(std::string_view path, size_t offset, std::string_view cause) {
  std::string message(path);
  message.append(": byte ");
  AppendInteger(message, offset);
  message.append(": ");
  message.append(cause);
  return Failure{std::move(message)};
}

bool IsKnownCode(uint8_t code) { return code <= 3; }

// Reads the record at offset, and a polygon's points after it, into object;
// gives the offset after them.
Expected<size_t> ReadObject(std::string_view bytes, size_t offset, std::string_view path,
                            DrawingObject& object) {
  // The loop only calls with offset below bytes.size(); comparing what remains, rather than offset
  // + kRecordSize, keeps the sum from overflowing.
  if (bytes.size() - offset < kRecordSize) return OffsetFailure(path, offset, kEndsInRecord);
  uint8_t type = ByteAt(bytes, offset);
  if (!IsKnownCode(type)) return OffsetFailure(path, offset, kWrongObjectType);
  object.ObjectType = ObjectTypeFromCode(type);
  object.Top = Int16At(bytes, offset + 1);
  object.Left = Int16At(bytes, offset + 3);
  object.Right = Int16At(bytes, offset + 5);
  object.Bottom = Int16At(bytes, offset + 7);
  object.RoundedRectX = Int16At(bytes, offset + 9);
  object.RoundedRectY = Int16At(bytes, offset + 11);
  // The failure points at the fill mode's own byte, offset + 1.
  if (object.IsPolygon() && !IsFillModeCode(object.Top)) {
    return OffsetFailure(path, offset + 1, kWrongFillMode);
  }
  uint8_t method = ByteAt(bytes, offset + 13);
  if (!IsKnownCode(method)) return OffsetFailure(path, offset + 13, kWrongMethod);
  object.Method = CombineMethodFromCode(method);
  offset += kRecordSize;
  if (!object.IsPolygon()) return offset;

  if (bytes.size() - offset < kPointCountSize) return OffsetFailure(path, offset, kEndsInPointCount);
  int16_t count = Int16At(bytes, offset);
  if (count < 0) return OffsetFailure(path, offset, kNegativePointCount);
  offset += kPointCountSize;
  // Dividing the remainder instead of multiplying the count avoids overflow: 10 bytes left hold 2
  // points, so a count of 3 fails.
  if ((bytes.size() - offset) / kPointSize < static_cast<size_t>(count)) {
    return OffsetFailure(path, offset, kEndsInPoints);
  }
  object.PolyPoints.resize(static_cast<size_t>(count));
  for (PolyPoint& point : object.PolyPoints) {
    point.X = Int16At(bytes, offset);
    point.Y = Int16At(bytes, offset + 2);
    offset += kPointSize;
  }
  return offset;
}

}  // namespace

std::string WriteDataFile(const ShapeDocument& document,
                          const std::function<void(int)>& progress) {
  std::string out;
  out.reserve(DataFileSize(document.DrawingObjects));
  out.append(kSignature);
  AppendByte(out, kProgramMajorVersion);
  AppendByte(out, kProgramMinorVersion);
  // Written for readers of the file; ReadDataFile skips it.
  AppendInt16(out, document.LargestPolygonPointCount());
  int done = 0;
  for (const DrawingObjectRef& object : document.DrawingObjects) {
    AppendRecord(out, *object);
    ++done;
    // done is 1-based, so the first object reports 1.
    if (progress) progress(done);
  }
  return out;
}

Expected<DrawingObjectList> ReadDataFile(std::string_view bytes, std::string_view path) {
  // The signature is checked before the length, so a short file with another start gets the
  // not-a-data-file message; a short one starting with the signature fails at offset 5.
  if (!bytes.starts_with(kSignature)) return Failure{std::string(path).append(kNotDataFile)};
  if (bytes.size() < kHeaderSize) return OffsetFailure(path, kSignature.size(), kEndsInHeader);

  // The version bytes and the largest point count are not needed to read.
  DrawingObjectList objects;
  // The reservation is capped both by the records the bytes could hold and by kMaxObjects, so a
  // large file cannot make it grow past the object limit.
  objects.reserve(std::min((bytes.size() - kHeaderSize) / kRecordSize,
                           static_cast<size_t>(kMaxObjects)));
  size_t offset = kHeaderSize;
  while (offset < bytes.size()) {
    // Checked before each read: a file holding exactly kMaxObjects objects reads, and one more
    // fails at the offset of the extra record.
    if (objects.size() >= static_cast<size_t>(kMaxObjects)) {
      return OffsetFailure(path, offset, kTooManyObjects);
    }
    auto object = std::make_shared<DrawingObject>();
    Expected<size_t> next = ReadObject(bytes, offset, path, *object);
    // The objects already read are dropped with the failure.
    if (!next) return next.failure();
    offset = *next;
    objects.push_back(std::move(object));
  }
  return objects;
}

}  // namespace morvane
