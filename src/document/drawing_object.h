// DrawingObject: one rectangle, rounded rectangle, ellipse or polygon of a
// shape, with the codes every file format and code generator uses.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace morvane {

namespace ObjectTypes {
constexpr int32_t Rectangle = 0;
constexpr int32_t Polygon = 1;
constexpr int32_t RoundedRectangle = 2;
constexpr int32_t Ellipse = 3;
}  // namespace ObjectTypes

namespace Methods {
constexpr int32_t And = 0;
constexpr int32_t Or = 1;
constexpr int32_t Xor = 2;
constexpr int32_t Not = 3;
}  // namespace Methods

// A polygon's fill mode, kept in its Top.
namespace FillModes {
constexpr int16_t Alternate = 1;
constexpr int16_t Winding = 2;
}  // namespace FillModes

// Counts of objects and of points per polygon are 16-bit throughout.
constexpr int kMaxObjects = 32767;
constexpr int kMaxPolygonPoints = 32767;

struct PolyPoint {
  int16_t X = 0;
  int16_t Y = 0;
  bool operator==(const PolyPoint&) const = default;
};

struct DrawingObject {
  int32_t ObjectType = 0;
  int16_t Top = 0;  // a Polygon's fill mode
  int16_t Left = 0;
  int16_t Right = 0;
  int16_t Bottom = 0;
  int16_t RoundedRectX = 0;
  int16_t RoundedRectY = 0;
  int32_t Method = 0;
  std::vector<PolyPoint> PolyPoints;

  bool IsPolygon() const { return ObjectType == ObjectTypes::Polygon; }
  bool operator==(const DrawingObject&) const = default;
};

// The lists hold references: Undo and Redo move the same object between them.
using DrawingObjectRef = std::shared_ptr<DrawingObject>;
using DrawingObjectList = std::vector<DrawingObjectRef>;

}  // namespace morvane
