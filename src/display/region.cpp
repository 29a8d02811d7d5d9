#include "display/region.h"

#include <algorithm>
#include <new>
#include <utility>

namespace morvane {
namespace {

// Pixman answers false when it could not allocate a region and leaves it
// empty; an empty shape would pass for the answer, so it is an error.
void ExpectAllocated(pixman_bool_t allocated) {
  if (!allocated) throw std::bad_alloc();
}

}  // namespace

// The message gives the limit in digits.
static_assert(kMaxRegionRectangles == 268'435'454);

RegionTooLarge::RegionTooLarge()
    : std::length_error(
          "The shape has more than 268,435,454 rectangles, more than a region can hold.") {}

Region::Region() { pixman_region32_init(&region_); }

Region::~Region() { pixman_region32_fini(&region_); }

Region::Region(const Region& other) {
  pixman_region32_init(&region_);
  ExpectAllocated(pixman_region32_copy(&region_, &other.region_));
}

Region& Region::operator=(const Region& other) {
  if (this != &other) ExpectAllocated(pixman_region32_copy(&region_, &other.region_));
  return *this;
}

Region::Region(Region&& other) noexcept {
  pixman_region32_init(&region_);
  std::swap(region_, other.region_);
}

Region& Region::operator=(Region&& other) noexcept {
  std::swap(region_, other.region_);
  return *this;
}

Region Region::Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Region region;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return region;
  // Given as corners, so no width can overflow.
  const pixman_box32_t box{x1, y1, x2, y2};
  pixman_region32_fini(&region.region_);
  pixman_region32_init_rects(&region.region_, &box, 1);
  return region;
}

Region Region::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return RoundedRectangle(x1, y1, x2, y2, x2 - x1, y2 - y1);
}

Region Region::FromRectangles(std::span<const RegionRect> rectangles) {
  std::vector<pixman_box32_t> boxes;
  boxes.reserve(rectangles.size());
  for (const RegionRect& rectangle : rectangles) {
    if (rectangle.left >= rectangle.right || rectangle.top >= rectangle.bottom) continue;
    boxes.push_back({rectangle.left, rectangle.top, rectangle.right, rectangle.bottom});
  }
  Region region;
  pixman_region32_fini(&region.region_);
  ExpectAllocated(pixman_region32_init_rects(&region.region_, boxes.data(),
                                             static_cast<int>(boxes.size())));
  return region;
}

Region Region::Combine(const Region& a, const Region& b, CombineMode mode) {
  const pixman_region32_t* first = &a.region_;
  const pixman_region32_t* second = &b.region_;
  Region result;
  switch (mode) {
    case CombineMode::And:
      ExpectAllocated(pixman_region32_intersect(&result.region_, first, second));
      break;
    case CombineMode::Or:
      ExpectAllocated(pixman_region32_union(&result.region_, first, second));
      break;
    case CombineMode::Xor: {
      Region both;
      ExpectAllocated(pixman_region32_intersect(&both.region_, first, second));
      ExpectAllocated(pixman_region32_union(&result.region_, first, second));
      ExpectAllocated(pixman_region32_subtract(&result.region_, &result.region_, &both.region_));
      break;
    }
    case CombineMode::Diff:
      ExpectAllocated(pixman_region32_subtract(&result.region_, first, second));
      break;
    case CombineMode::Copy:
    default:  // an unknown mode fails and leaves the shape as it was
      result = a;
      break;
  }
  return result;
}

bool Region::IsEmpty() const {
  return !pixman_region32_not_empty(&region_);
}

bool Region::Contains(int32_t x, int32_t y) const {
  return pixman_region32_contains_point(&region_, x, y, nullptr);
}

RegionRect Region::BoundingBox() const {
  if (IsEmpty()) return {};
  const pixman_box32_t* extents = pixman_region32_extents(&region_);
  return {extents->x1, extents->y1, extents->x2, extents->y2};
}

std::vector<RegionRect> Region::Rectangles() const {
  int count = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(&region_, &count);
  std::vector<RegionRect> rectangles;
  rectangles.reserve(static_cast<size_t>(count));
  for (int index = 0; index < count; ++index) {
    rectangles.push_back({boxes[index].x1, boxes[index].y1, boxes[index].x2, boxes[index].y2});
  }
  return rectangles;
}

void Region::Offset(int32_t dx, int32_t dy) { pixman_region32_translate(&region_, dx, dy); }

bool Region::operator==(const Region& other) const {
  // pixman compares the extents too, and a subtraction that leaves nothing
  // keeps a corner of what it cut as its extents: every empty region holds
  // the same pixels, none.
  if (IsEmpty() && other.IsEmpty()) return true;
  return pixman_region32_equal(&region_, &other.region_);
}

}  // namespace morvane
