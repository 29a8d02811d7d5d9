// Documents of mixed objects for the display benchmarks.
#pragma once

#include <cstdint>
#include <random>

#include "document/drawing_object.h"

namespace morvane {

// RandomWideAnds: methods at random, each AND over most of the area, so
// that later ANDs never hide what came before.
enum class Methods { Random, RandomWideAnds, OrNotAlternating };

// Rectangles, rounded rectangles, ellipses and six-point polygons in turn,
// 5 to 120 pixels wide, scattered over a 1920 x 1080 area.
inline DrawingObjectList MixedDocument(int count, Methods methods, uint32_t seed = 11) {
  std::mt19937 random(seed);
  auto number = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  DrawingObjectList objects;
  for (int index = 0; index < count; ++index) {
    auto object = std::make_shared<DrawingObject>();
    object->ObjectType = ObjectTypeFromCode(static_cast<int16_t>(index % 4));
    object->Method = methods == Methods::OrNotAlternating
                         ? (index % 2 == 0 ? CombineMethod::Or : CombineMethod::Not)
                         : CombineMethodFromCode(static_cast<int16_t>(number(0, 3)));
    const bool wide = methods == Methods::RandomWideAnds && object->Method == CombineMethod::And;
    if (object->IsPolygon() && wide) {
      // A hexagon nearly touching the area's sides.
      object->Top = CodeOf(FillMode::Alternate);
      const int corners[6][2] = {{0, 540},     {480, 0},     {1440, 0},
                                 {1920, 540}, {1440, 1080}, {480, 1080}};
      for (const auto& corner : corners) {
        const int inward = number(0, 60);
        object->PolyPoints.push_back(
            {static_cast<int16_t>(corner[0] + (corner[0] < 960 ? inward : -inward)),
             static_cast<int16_t>(corner[1] + (corner[1] < 540 ? inward : -inward))});
      }
    } else if (object->IsPolygon()) {
      object->Top = CodeOf(FillMode::Alternate);
      const int x = number(0, 1800);
      const int y = number(0, 1000);
      for (int point = 0; point < 6; ++point) {
        object->PolyPoints.push_back(
            {static_cast<int16_t>(x + number(0, 120)), static_cast<int16_t>(y + number(0, 80))});
      }
    } else {
      if (wide) {
        object->Left = static_cast<int16_t>(number(0, 100));
        object->Top = static_cast<int16_t>(number(0, 60));
        object->Right = static_cast<int16_t>(1920 - number(0, 100));
        object->Bottom = static_cast<int16_t>(1080 - number(0, 60));
      } else {
        object->Left = static_cast<int16_t>(number(0, 1800));
        object->Top = static_cast<int16_t>(number(0, 1000));
        object->Right = static_cast<int16_t>(object->Left + number(5, 120));
        object->Bottom = static_cast<int16_t>(object->Top + number(5, 80));
      }
      object->RoundedRectX = static_cast<int16_t>(number(0, 20));
      object->RoundedRectY = static_cast<int16_t>(number(0, 20));
    }
    objects.push_back(object);
  }
  return objects;
}

// Ellipses over the whole 16-bit range, each a different box, all by one
// method: every row of every ellipse shows, and nearly every row some
// ellipse's span ends move.
inline DrawingObjectList FullRangeEllipses(int count, CombineMethod method) {
  DrawingObjectList objects;
  for (int index = 0; index < count; ++index) {
    const int inset = 37 * index % 2700;
    auto ellipse = std::make_shared<DrawingObject>();
    ellipse->ObjectType = ObjectType::Ellipse;
    ellipse->Method = method;
    ellipse->Left = static_cast<int16_t>(-32768 + inset);
    ellipse->Top = static_cast<int16_t>(-32768 + 2 * inset);
    ellipse->Right = static_cast<int16_t>(32767 - inset);
    ellipse->Bottom = static_cast<int16_t>(32767 - 3 * inset % 2700);
    objects.push_back(ellipse);
  }
  return objects;
}

}  // namespace morvane
