// Documents of mixed objects for the display benchmarks.
#pragma once

#include <random>

#include "document/drawing_object.h"

namespace morvane {

enum class Methods { Random, OrNotAlternating };

// Rectangles, rounded rectangles, ellipses and six-point polygons in turn,
// 5 to 120 pixels wide, scattered over a 1920 x 1080 area.
DrawingObjectList MixedDocument(int count, Methods methods) {
  std::mt19937 random(11);
  auto number = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  DrawingObjectList objects;
  for (int index = 0; index < count; ++index) {
    auto object = std::make_shared<DrawingObject>();
    object->ObjectType = ObjectTypeFromCode(static_cast<int16_t>(index % 4));
    object->Method = methods == Methods::Random
                         ? CombineMethodFromCode(static_cast<int16_t>(number(0, 3)))
                         : (index % 2 == 0 ? CombineMethod::Or : CombineMethod::Not);
    if (object->IsPolygon()) {
      object->Top = CodeOf(FillMode::Alternate);
      const int x = number(0, 1800);
      const int y = number(0, 1000);
      for (int point = 0; point < 6; ++point) {
        object->PolyPoints.push_back(
            {static_cast<int16_t>(x + number(0, 120)), static_cast<int16_t>(y + number(0, 80))});
      }
    } else {
      object->Left = static_cast<int16_t>(number(0, 1800));
      object->Top = static_cast<int16_t>(number(0, 1000));
      object->Right = static_cast<int16_t>(object->Left + number(5, 120));
      object->Bottom = static_cast<int16_t>(object->Top + number(5, 80));
      object->RoundedRectX = static_cast<int16_t>(number(0, 20));
      object->RoundedRectY = static_cast<int16_t>(number(0, 20));
    }
    objects.push_back(object);
  }
  return objects;
}

}  // namespace morvane
