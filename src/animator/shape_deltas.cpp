/*
 * Builds the per-position differences that drive the animation between two shape lists, with a
 * separate check that the lists line up. Differences are taken in 32 bits and narrowed back to a
 * 16-bit coordinate only when they fit. The first difference that does not fit ends the whole
 * computation with a message naming the 1-based object position, the field and both values.
 * Polygons contribute only their points. Every other object type contributes the six box fields
 * listed in one table, which are read and written through member pointers.
 */
#include "animator/shape_deltas.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "support/number_text.h"

namespace morvane {
namespace {

// A difference, or nothing when it does not fit the 16 bits of a coordinate.
std::optional<int16_t> Difference(int16_t initial, int16_t final) {
  // Widening first avoids overflow: going from -30000 to 10000 gives 40000, which is past 32767,
  // so nothing is returned.
  int32_t difference = int32_t{final} - int32_t{initial};
  if (difference < std::numeric_limits<int16_t>::min() ||
      difference > std::numeric_limits<int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int16_t>(difference);
}

Failure TooLarge(size_t position, std::string_view field, int16_t initial, int16_t final) {
  std::string message = "The shapes are too far apart to animate: object ";
  AppendInteger(message, position + 1);
  message.append(" moves its ").append(field).append(" from ");
  AppendInteger(message, initial);
  message.append(" to ");
  AppendInteger(message, final);
  message.append(", a difference beyond the range -32768 to 32767.");
  return Failure{std::move(message)};
}

struct BoxField {
  std::string_view name;
  int16_t DrawingObject::*member;
};
// The order of this table is the order in which fields are checked, so it decides which field a
// refusal names when several are too far apart.
constexpr BoxField kBoxFields[] = {
    {"top", &DrawingObject::Top},
    {"left", &DrawingObject::Left},
    {"right", &DrawingObject::Right},
    {"bottom", &DrawingObject::Bottom},
    {"corner width", &DrawingObject::RoundedRectX},
    {"corner height", &DrawingObject::RoundedRectY},
};

}  // namespace

bool ShapesCompatible(const DrawingObjectList& initial, const DrawingObjectList& final) {
  if (initial.size() != final.size()) return false;
  for (size_t position = 0; position < initial.size(); ++position) {
    const DrawingObject& from = *initial[position];
    const DrawingObject& to = *final[position];
    if (from.ObjectType != to.ObjectType || from.Method != to.Method) return false;
    if (from.IsPolygon() && from.PolyPoints.size() != to.PolyPoints.size()) return false;
  }
  return true;
}

Expected<DrawingObjectList> ComputeShapeDeltas(const DrawingObjectList& initial,
                                               const DrawingObjectList& final) {
  DrawingObjectList deltas;
  deltas.reserve(initial.size());
  // Both bounds keep the loop inside each list even for lists that ShapesCompatible would refuse;
  // the result then has the shorter length.
  for (size_t position = 0; position < initial.size() && position < final.size(); ++position) {
    const DrawingObject& from = *initial[position];
    const DrawingObject& to = *final[position];
    auto delta = std::make_shared<DrawingObject>();
    if (from.IsPolygon()) {
      delta->PolyPoints.reserve(from.PolyPoints.size());
      for (size_t point = 0; point < from.PolyPoints.size() && point < to.PolyPoints.size();
           ++point) {
        const PolyPoint& a = from.PolyPoints[point];
        const PolyPoint& b = to.PolyPoints[point];
        std::optional<int16_t> x = Difference(a.X, b.X);
        // Object and point numbers are shown 1-based: a failing X on the third point of the first
        // object reads "object 1 moves its point 3 X".
        if (!x) return TooLarge(position, "point " + FormatInteger(point + 1) + " X", a.X, b.X);
        std::optional<int16_t> y = Difference(a.Y, b.Y);
        if (!y) return TooLarge(position, "point " + FormatInteger(point + 1) + " Y", a.Y, b.Y);
        delta->PolyPoints.push_back(PolyPoint{*x, *y});
      }
    } else {
      for (const BoxField& field : kBoxFields) {
        std::optional<int16_t> difference = Difference(from.*field.member, to.*field.member);
        if (!difference) return TooLarge(position, field.name, from.*field.member, to.*field.member);
        (*delta).*field.member = *difference;
      }
    }
    deltas.push_back(std::move(delta));
  }
  return deltas;
}

}  // namespace morvane
