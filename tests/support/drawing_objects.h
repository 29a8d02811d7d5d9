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

// A polygon of 16,383 teeth leaning over the full 16-bit height: every row
// holds thousands of spans and differs from the row above, about a billion
// rectangles, four times what a region holds. Composing it takes half a
// minute and 4 GB before the limit is reached, so tests lower the limit.
inline DrawingObjectRef MakeShapeTooLargeToHold() {
  auto teeth = std::make_shared<DrawingObject>();
  teeth->ObjectType = ObjectType::Polygon;
  teeth->Top = CodeOf(FillMode::Alternate);
  teeth->Method = CombineMethod::Or;
  for (int16_t tooth = 0; tooth < 16383; ++tooth) {
    teeth->PolyPoints.push_back({static_cast<int16_t>(-32768 + 2 * tooth), -32768});
    teeth->PolyPoints.push_back({static_cast<int16_t>(-768 + 2 * tooth), 32767});
  }
  return teeth;
}

}  // namespace morvane::testing
