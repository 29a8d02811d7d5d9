// Small builders for the drawing objects tests use.
#pragma once

#include <initializer_list>
#include <memory>

#include "document/drawing_object.h"

namespace morvane::testing {

inline DrawingObjectRef MakeBox(ObjectType type, int16_t left, int16_t top, int16_t right,
                                int16_t bottom, CombineMethod method = CombineMethod::Or,
                                int16_t radiusX = 0, int16_t radiusY = 0) {
  auto object = std::make_shared<DrawingObject>();
  object->ObjectType = type;
  object->Left = left;
  object->Top = top;
  object->Right = right;
  object->Bottom = bottom;
  object->RoundedRectX = radiusX;
  object->RoundedRectY = radiusY;
  object->Method = method;
  return object;
}

inline DrawingObjectRef MakeRectangle(int16_t left, int16_t top, int16_t right, int16_t bottom,
                                      CombineMethod method = CombineMethod::Or) {
  return MakeBox(ObjectType::Rectangle, left, top, right, bottom, method);
}

inline DrawingObjectRef MakePolygon(std::initializer_list<PolyPoint> points,
                                    CombineMethod method = CombineMethod::Or,
                                    FillMode fillMode = FillMode::Alternate) {
  auto object = std::make_shared<DrawingObject>();
  object->ObjectType = ObjectType::Polygon;
  object->Top = CodeOf(fillMode);
  object->Method = method;
  object->PolyPoints = points;
  return object;
}

// A polygon of slanted teeth over the full 16-bit height: about a billion
// rectangles, more than a region holds.
inline DrawingObjectRef MakeShapeTooLargeToHold() {
  auto zigzag = std::make_shared<DrawingObject>();
  zigzag->ObjectType = ObjectType::Polygon;
  zigzag->Top = CodeOf(FillMode::Alternate);
  zigzag->Method = CombineMethod::Or;
  for (int16_t tooth = 0; tooth < 16383; ++tooth) {
    const int16_t high = tooth % 2 == 0 ? -32768 : 32767;
    zigzag->PolyPoints.push_back({static_cast<int16_t>(2 * tooth), high});
    zigzag->PolyPoints.push_back({static_cast<int16_t>(2 * tooth + 1), static_cast<int16_t>(-1 - high)});
  }
  return zigzag;
}

}  // namespace morvane::testing
