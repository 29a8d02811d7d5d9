// Small builders for the drawing objects tests use.
#pragma once

#include <initializer_list>
#include <memory>

#include "document/drawing_object.h"

namespace morvane::testing {

inline DrawingObjectRef MakeBox(int32_t type, int16_t left, int16_t top, int16_t right,
                                int16_t bottom, int32_t method = Methods::Or,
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
                                      int32_t method = Methods::Or) {
  return MakeBox(ObjectTypes::Rectangle, left, top, right, bottom, method);
}

inline DrawingObjectRef MakePolygon(std::initializer_list<PolyPoint> points,
                                    int32_t method = Methods::Or,
                                    int16_t fillMode = FillModes::Alternate) {
  auto object = std::make_shared<DrawingObject>();
  object->ObjectType = ObjectTypes::Polygon;
  object->Top = fillMode;
  object->Method = method;
  object->PolyPoints = points;
  return object;
}

}  // namespace morvane::testing
