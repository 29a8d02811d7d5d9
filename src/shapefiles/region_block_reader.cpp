/*
 * Reads a generated file's region definition block back into drawing objects. BlockReader walks
 * lines from a LineReader or LineListReader until an end line, parses each object line's eight
 * range-checked fields, and reads the point lines after each polygon. A polygon whose points stop
 * at a line that is not a point line is damaged: it takes the next stored answer from ReadAnswers,
 * or else the read returns the corrupt-region question as a NeedsDecision. Malformed fields,
 * points and counts are refused with the path and a 1-based line number.
 */
#include "shapefiles/region_block_reader.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "support/number_text.h"

namespace morvane {
namespace {

constexpr std::string_view kCorruptRegionQuestion =
    "Region information is corrupt.  Continue loading anyway?";
constexpr std::string_view kCorruptRegionTitle = "Error";

// Lines are compared whole, so a trailing space makes a line neither a block end nor a point-line
// ending.
constexpr std::string_view kEndFunctionLine = "End Function";
constexpr std::string_view kUnitEndLine = "end.";
constexpr std::string_view kPointsEnd = "End";
constexpr std::string_view kPointsContinue = "EndL";

// Causes of a refused block, each after "<file>: line <n>: ".
constexpr std::string_view kWrongFieldCount =
    "an object line holds exactly eight numbers separated by commas.";
constexpr std::string_view kWrongFillMode = "a polygon's fill mode (field 2) must be 1 or 2.";
constexpr std::string_view kPointExpected =
    "expected points written \"X,Y,\" and a final \"End\" or \"EndL\".";
constexpr std::string_view kPointWithoutY = "a point has an X but no Y.";
constexpr std::string_view kCoordinateNotNumber =
    "a point coordinate is not a whole number from -32768 to 32767.";
constexpr std::string_view kFileEndsInPoints = "the file ends inside a polygon's points.";
constexpr std::string_view kTooManyPoints = "a polygon has more than 32767 points.";
constexpr std::string_view kTooManyObjects = "the shape has more than 32767 objects.";

// These int16 bounds serve both as field ranges and as the numbers shown in messages.
constexpr int32_t kInt16Min = std::numeric_limits<int16_t>::min();
constexpr int32_t kInt16Max = std::numeric_limits<int16_t>::max();

// The eight fields of an object line, in the order they are written.
struct FieldRule {
  std::string_view name;
  int32_t minimum;
  int32_t maximum;
};
// This order is the order of fields on the line and of values[] in ParseObjectLine; messages
// number the fields from 1 by their position here.
constexpr std::array<FieldRule, 8> kObjectFields{{
    {"object type", 0, 3},
    {"top", kInt16Min, kInt16Max},
    {"left", kInt16Min, kInt16Max},
    {"right", kInt16Min, kInt16Max},
    {"bottom", kInt16Min, kInt16Max},
    {"corner width", kInt16Min, kInt16Max},
    {"corner height", kInt16Min, kInt16Max},
    {"combine method", 0, 3},
}};

// How the point lines of one polygon ended.
enum class PolygonEnd {
  Complete,         // the last point line ended with "End"
  KeptAfterDamage,  // a line was not a point line and the answer was GoOn
  StoppedByUser,    // a line was not a point line and the answer was Stop
};

// "End Function" always ends the block; "end." ends it only under EndFunctionOrUnitEnd.
bool IsBlockEnd(std::string_view line, BlockEnd end) {
  if (line == kEndFunctionLine) return true;
  return end == BlockEnd::EndFunctionOrUnitEnd && line == kUnitEndLine;
}

// Reads from Lines (a LineReader or a LineListReader) where they stand.
template <typename Lines>
class BlockReader {
 public:
  BlockReader(Lines& lines, BlockLanguage language, std::string_view path, BlockEnd end,
              const ReadAnswers& answers)
      : lines_(lines), prefixes_(PrefixesFor(language)), path_(path), end_(end),
        answers_(answers) {}

  ReadOutcome<RegionBlockReading> Read() {
    // Any line not starting with the object prefix is skipped; a line that does is parsed as an
    // object line and must hold eight fields.
    while (!lines_.AtEnd()) {
      std::string_view line = NextLine();
      size_t index = LastLineIndex();
      if (IsBlockEnd(line, end_)) break;
      if (!line.starts_with(prefixes_.objectLine)) continue;
      // The count is checked before the line is parsed, so a line past the limit fails with the
      // count message whatever it holds.
      if (reading_.objects.size() >= static_cast<size_t>(kMaxObjects)) {
        return LineFailure(index, kTooManyObjects);
      }
      Expected<DrawingObject> object = ParseObjectLine(index, line.substr(prefixes_.objectLine.size()));
      if (!object) return object.failure();
      // The object is made shared before its points are read, so ReadPoints fills the stored
      // polygon's vector in place.
      auto reference = std::make_shared<DrawingObject>(std::move(*object));
      if (!reference->IsPolygon()) {
        reading_.objects.push_back(std::move(reference));
        continue;
      }
      ReadOutcome<PolygonEnd> polygonEnd = ReadPoints(reference->PolyPoints);
      // A refusal or pending question is passed up as it is, and the objects read so far are
      // dropped with it.
      if (!polygonEnd) return polygonEnd.WithoutValue<RegionBlockReading>();
      // Stop keeps the objects before this polygon but not the polygon itself, and ends reading.
      if (*polygonEnd == PolygonEnd::StoppedByUser) {
        reading_.stoppedByUser = true;
        break;
      }
      // A kept polygon holds the points read before the damaged line.
      reading_.objects.push_back(std::move(reference));
      // The damaged line is not read as an object line, but it may still end the block.
      if (*polygonEnd == PolygonEnd::KeptAfterDamage && IsBlockEnd(lastLine_, end_)) break;
    }
    // reading_ is moved out, so each BlockReader gives its result once.
    return std::move(reading_);
  }

 private:
  // lastLine_ keeps the line so Read can test a damaged line after ReadPoints has returned.
  std::string_view NextLine() {
    lastLine_ = lines_.Next();
    return lastLine_;
  }

  // The 0-based index of the line NextLine last returned; messages add one.
  size_t LastLineIndex() const { return lines_.LinesRead() - 1; }

  Failure LineFailure(size_t index, std::string_view cause) const {
    std::string message(path_);
    message.append(": line ");
    AppendInteger(message, index + 1);
    message.append(": ");
    message.append(cause);
    return Failure{std::move(message)};
  }

  // Example: field 0 gives "field 1 (object type) must be a whole number from 0 to 3."
  Failure FieldFailure(size_t index, size_t field) const {
    const FieldRule& rule = kObjectFields[field];
    std::string cause = "field ";
    AppendInteger(cause, field + 1);
    cause.append(" (").append(rule.name).append(") must be a whole number from ");
    AppendInteger(cause, rule.minimum);
    cause.append(" to ");
    AppendInteger(cause, rule.maximum);
    cause.append(".");
    return LineFailure(index, cause);
  }

  // Seven fields end at a comma; the eighth is whatever remains.
  Expected<DrawingObject> ParseObjectLine(size_t index, std::string_view rest) const {
    // Example: "1,2,0,100,50,0,0,0" has seven commas; each of the first seven fields ends at one,
    // and the last field is "0".
    std::array<int32_t, kObjectFields.size()> values{};
    for (size_t field = 0; field < values.size(); ++field) {
      bool last = field + 1 == values.size();
      size_t comma = rest.find(',');
      // With fewer than seven commas, the first field that finds none fails; with more, the last
      // field still finds one and fails.
      if (last != (comma == std::string_view::npos)) return LineFailure(index, kWrongFieldCount);
      // Text that does not parse and a value outside the rule's range get the same field message.
      std::optional<int32_t> value = ParseInteger<int32_t>(last ? rest : rest.substr(0, comma));
      const FieldRule& rule = kObjectFields[field];
      if (!value || *value < rule.minimum || *value > rule.maximum) {
        return FieldFailure(index, field);
      }
      values[field] = *value;
      if (!last) rest.remove_prefix(comma + 1);
    }
    DrawingObject object;
    // The casts keep every value, since each was checked against its int16 or 0 to 3 range.
    object.ObjectType = ObjectTypeFromCode(static_cast<int16_t>(values[0]));
    object.Top = static_cast<int16_t>(values[1]);
    object.Left = static_cast<int16_t>(values[2]);
    object.Right = static_cast<int16_t>(values[3]);
    object.Bottom = static_cast<int16_t>(values[4]);
    object.RoundedRectX = static_cast<int16_t>(values[5]);
    object.RoundedRectY = static_cast<int16_t>(values[6]);
    object.Method = CombineMethodFromCode(static_cast<int16_t>(values[7]));
    // For a polygon the Top field carries the fill mode.
    if (object.IsPolygon() && !IsFillModeCode(object.Top)) {
      return LineFailure(index, kWrongFillMode);
    }
    return object;
  }

  // Reads the point lines that follow a polygon's object line.
  ReadOutcome<PolygonEnd> ReadPoints(std::vector<PolyPoint>& points) {
    while (true) {
      // Running out of lines before an "End" refuses the whole block, even after points were read.
      if (lines_.AtEnd()) return LineFailure(LastLineIndex(), kFileEndsInPoints);
      std::string_view line = NextLine();
      size_t index = LastLineIndex();
      // The first line without the point prefix marks the polygon as damaged, even when that line
      // is a block end.
      if (!line.starts_with(prefixes_.pointLine)) return EndAfterDamage();
      Expected<bool> continues = ReadPointLine(index, line.substr(prefixes_.pointLine.size()), points);
      if (!continues) return continues.failure();
      if (!*continues) return PolygonEnd::Complete;
    }
  }

  // Reads the points of one line; true when it ends with "EndL" (the points
  // go on on the next line), false when it ends with "End".
  Expected<bool> ReadPointLine(size_t index, std::string_view rest,
                               std::vector<PolyPoint>& points) const {
    // Example: "10,20,30,40,End" adds two points and returns false, and "10,20,EndL" adds one and
    // returns true; a bare "EndL" fails with the expected-points message.
    while (rest != kPointsEnd) {
      size_t comma = rest.find(',');
      if (comma == std::string_view::npos) return LineFailure(index, kPointExpected);
      std::optional<int16_t> x = ParseInteger<int16_t>(rest.substr(0, comma));
      if (!x) return LineFailure(index, kCoordinateNotNumber);
      rest.remove_prefix(comma + 1);
      comma = rest.find(',');
      if (comma == std::string_view::npos) return LineFailure(index, kPointWithoutY);
      std::optional<int16_t> y = ParseInteger<int16_t>(rest.substr(0, comma));
      if (!y) return LineFailure(index, kCoordinateNotNumber);
      rest.remove_prefix(comma + 1);
      // The limit counts every line of the polygon, since all of them fill the same vector.
      if (points.size() >= static_cast<size_t>(kMaxPolygonPoints)) {
        return LineFailure(index, kTooManyPoints);
      }
      points.push_back(PolyPoint{*x, *y});
      if (rest == kPointsContinue) return true;
    }
    return false;
  }

  // Each damaged polygon takes the next answer; without one, the question.
  ReadOutcome<PolygonEnd> EndAfterDamage() {
    // damagedPolygons_ counts the damaged polygons met in this read; once it equals the stored
    // answers, the question is returned so the caller can read again with one answer more.
    if (damagedPolygons_ == answers_.corruptRegion.size()) return CorruptRegionQuestion();
    CorruptRegionAnswer answer = answers_.corruptRegion[damagedPolygons_++];
    return answer == CorruptRegionAnswer::GoOn ? PolygonEnd::KeptAfterDamage
                                               : PolygonEnd::StoppedByUser;
  }

  // The request is only built and returned here, never shown.
  static NeedsDecision CorruptRegionQuestion() {
    MessageRequest request;
    request.text = kCorruptRegionQuestion;
    request.title = kCorruptRegionTitle;
    request.icon = MessageIcon::Error;
    request.buttons = MessageButtons::YesNo;
    request.defaultButton = 1;
    return NeedsDecision{std::move(request)};
  }

  Lines& lines_;
  std::string_view lastLine_;
  // Refers to one of the constant prefix sets that PrefixesFor returns.
  const BlockPrefixes& prefixes_;
  std::string_view path_;
  BlockEnd end_;
  // Held by reference: the caller's answers must outlive Read.
  const ReadAnswers& answers_;
  size_t damagedPolygons_ = 0;
  RegionBlockReading reading_;
};

}  // namespace

// Matches whole lines from index from onward; returns lines.size() when the marker is not there.
size_t FindMarkerLine(const std::vector<std::string_view>& lines, size_t from,
                      std::string_view marker) {
  for (size_t index = from; index < lines.size(); ++index) {
    if (lines[index] == marker) return index;
  }
  return lines.size();
}

// Consumes lines through the marker, so the reader stands on the line after it; false when the
// lines ran out without one.
bool SkipPastMarkerLine(LineReader& lines, std::string_view marker) {
  while (!lines.AtEnd()) {
    if (lines.Next() == marker) return true;
  }
  return false;
}

ReadOutcome<RegionBlockReading> ReadRegionBlock(const std::vector<std::string_view>& lines,
                                                size_t start, BlockLanguage language,
                                                std::string_view path, BlockEnd end,
                                                const ReadAnswers& answers) {
  // Same reading as the LineReader overload, over the indexed list from start.
  LineListReader listed(lines, start);
  return BlockReader(listed, language, path, end, answers).Read();
}

ReadOutcome<RegionBlockReading> ReadRegionBlock(LineReader lines, BlockLanguage language,
                                                std::string_view path, BlockEnd end,
                                                const ReadAnswers& answers) {
  return BlockReader(lines, language, path, end, answers).Read();
}

}  // namespace morvane
