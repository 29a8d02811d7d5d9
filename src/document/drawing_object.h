// DrawingObject: one rectangle, rounded rectangle, ellipse or polygon of a
// shape, with the codes every file format and code generator uses.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace morvane {

// The numbers are the codes every file writes. The fixed 16-bit type holds
// any code, so a value outside the named ones is possible and means "draws
// nothing" (a type) or "leaves the shape as it was" (a method).
enum class ObjectType : int16_t { Rectangle = 0, Polygon = 1, RoundedRectangle = 2, Ellipse = 3 };
enum class CombineMethod : int16_t { And = 0, Or = 1, Xor = 2, Not = 3 };

// A polygon's fill mode, kept in its Top as this code.
enum class FillMode : int16_t { Alternate = 1, Winding = 2 };

// The one place file codes become typed values and back.
constexpr ObjectType ObjectTypeFromCode(int16_t code) { return static_cast<ObjectType>(code); }
constexpr CombineMethod CombineMethodFromCode(int16_t code) {
  return static_cast<CombineMethod>(code);
}
constexpr int16_t CodeOf(ObjectType type) { return static_cast<int16_t>(type); }
constexpr int16_t CodeOf(CombineMethod method) { return static_cast<int16_t>(method); }
constexpr int16_t CodeOf(FillMode mode) { return static_cast<int16_t>(mode); }

constexpr bool IsFillModeCode(int16_t code) {
  return code == CodeOf(FillMode::Alternate) || code == CodeOf(FillMode::Winding);
}

// Counts of objects and of points per polygon are 16-bit throughout.
constexpr int kMaxObjects = 32767;
constexpr int kMaxPolygonPoints = 32767;

struct PolyPoint {
  int16_t X = 0;
  int16_t Y = 0;
  bool operator==(const PolyPoint&) const = default;
};

struct DrawingObject {
  morvane::ObjectType ObjectType = morvane::ObjectType::Rectangle;
  int16_t Top = 0;  // a Polygon's FillMode code
  int16_t Left = 0;
  int16_t Right = 0;
  int16_t Bottom = 0;
  int16_t RoundedRectX = 0;
  int16_t RoundedRectY = 0;
  CombineMethod Method = CombineMethod::And;
  std::vector<PolyPoint> PolyPoints;

  bool IsPolygon() const { return ObjectType == morvane::ObjectType::Polygon; }
  bool operator==(const DrawingObject&) const = default;
};

// The lists hold references: Undo and Redo move the same object between them.
using DrawingObjectRef = std::shared_ptr<DrawingObject>;
using DrawingObjectList = std::vector<DrawingObjectRef>;

}  // namespace morvane
