/*
 * Checks ComposedShapeCache::Compose against ComposeShapeRegion, which composes the whole list
 * every time, across 600 random edits of a single object list. Edits append new objects, move one
 * in place, remove one, change the last object's method or empty the list, and after each edit the
 * cached result must equal a fresh composition. Random type and method codes include unknown
 * values, and polygons may have no points.
 */
#include "display/composed_shape_cache.h"

#include <gtest/gtest.h>

#include <random>

#include "display/shape_composition.h"
#include "support/drawing_objects.h"

namespace morvane {
namespace {

using testing::MakeBox;
using testing::MakePolygon;

// Whatever happens to the list between two compositions (objects appended,
// changed in place, removed, the list emptied), the cache gives the shape
// composed afresh: unknown types and methods, and polygons without points,
// included.
TEST(ComposedShapeCacheTest, GivesTheShapeComposedAfreshWhateverChanged) {
  std::mt19937 random(1314);
  auto number = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  auto at = [](int value) { return static_cast<int16_t>(value); };
  auto makeObject = [&] {
    // Codes from -1 to 4 are drawn so that unknown types and methods turn up alongside known ones.
    const auto method = CombineMethodFromCode(at(number(-1, 4)));
    const auto type = ObjectTypeFromCode(at(number(-1, 4)));
    if (type != ObjectType::Polygon) {
      const int left = number(0, 60), top = number(0, 60);
      return MakeBox(type, at(left), at(top), at(left + number(0, 40)), at(top + number(0, 40)),
                     method, at(number(0, 8)), at(number(0, 8)));
    }
    DrawingObjectRef polygon = MakePolygon({}, method);
    for (int point = number(0, 6); point > 0; --point) {
      polygon->PolyPoints.push_back({at(number(0, 100)), at(number(0, 100))});
    }
    return polygon;
  };
  ComposedShapeCache cache;
  DrawingObjectList objects;
  for (int step = 0; step < 600; ++step) {
    const int change = number(0, 9);
    // Appending is the most likely change (6 in 10) and is forced on an empty list; when change is
    // 9, the list is cleared only one time in 21.
    if (change <= 5 || objects.empty()) {
      objects.push_back(makeObject());
    } else if (change == 6) {
      // The object is changed through its shared reference, so the list's size and order stay the
      // same and the cache still has to see the change.
      objects[static_cast<size_t>(number(0, static_cast<int>(objects.size()) - 1))]->Left += 3;
    } else if (change == 7) {
      objects.erase(objects.begin() + number(0, static_cast<int>(objects.size()) - 1));
    } else if (change == 8) {
      objects.back()->Method = CombineMethodFromCode(at(number(0, 3)));
    } else if (number(0, 20) == 0) {
      objects.clear();
    }
    ASSERT_TRUE(cache.Compose(objects) == ComposeShapeRegion(objects))
        << "step " << step << ", change " << change << ", " << objects.size() << " objects";
  }
}

}  // namespace
}  // namespace morvane
