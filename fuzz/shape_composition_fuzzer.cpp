// Fuzzes composing a shape's objects into one region: the composition that
// combines runs of one method in one step must give exactly the pixels of
// combining the objects one by one, and never a pixel outside all of them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/region.h"
#include "display/shape_composition.h"
#include "fuzz_checks.h"

namespace {

using namespace morvane;

// Few objects and small coordinates, so each input composes in a moment.
constexpr size_t kMostObjects = 24;
constexpr size_t kMostPoints = 15;

// Reads the input a byte at a time; past its end every byte is 0.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return position_ >= size_; }
  uint8_t Byte() { return AtEnd() ? 0 : data_[position_++]; }
  int16_t Coordinate(int scale) { return static_cast<int16_t>(static_cast<int8_t>(Byte()) * scale); }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t position_ = 0;
};

// One object: a byte of type and method (now and then a code that names
// none), its box and corners, and for a polygon its fill mode and points.
DrawingObject ReadObject(ByteReader& bytes, int scale) {
  const uint8_t kind = bytes.Byte();
  DrawingObject object;
  object.ObjectType = ObjectTypeFromCode(static_cast<int16_t>(kind & 0x10 ? 4 : kind & 3));
  object.Method = CombineMethodFromCode(static_cast<int16_t>(kind & 0x20 ? 4 : (kind >> 2) & 3));
  object.Left = bytes.Coordinate(scale);
  object.Top = bytes.Coordinate(scale);
  object.Right = bytes.Coordinate(scale);
  object.Bottom = bytes.Coordinate(scale);
  object.RoundedRectX = bytes.Coordinate(scale);
  object.RoundedRectY = bytes.Coordinate(scale);
  if (!object.IsPolygon()) return object;
  object.Top = static_cast<int16_t>(kind & 0x40 ? CodeOf(FillMode::Winding) : CodeOf(FillMode::Alternate));
  const size_t points = bytes.Byte() % (kMostPoints + 1);
  for (size_t point = 0; point < points; ++point) {
    const int16_t x = bytes.Coordinate(scale);
    object.PolyPoints.push_back({x, bytes.Coordinate(scale)});
  }
  return object;
}

}  // namespace

// The first byte scales the coordinates (1 to 8); the objects follow.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvane::fuzzing;
  ByteReader bytes(data, size);
  const int scale = 1 + (bytes.Byte() & 7);
  DrawingObjectList objects;
  Region everyObject;
  while (!bytes.AtEnd() && objects.size() < kMostObjects) {
    objects.push_back(std::make_shared<DrawingObject>(ReadObject(bytes, scale)));
    bool drawable = false;
    const Region region = ObjectRegion(*objects.back(), drawable);
    if (drawable) everyObject = Region::Combine(everyObject, region, CombineMode::Or);
  }
  const Region composed = ComposeShapeRegion(objects);
  Require(composed == ComposeShapeRegionSequentially(objects));
  Require(Region::Combine(composed, everyObject, CombineMode::Diff).IsEmpty());
  return 0;
}
