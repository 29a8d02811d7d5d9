// Region: a set of pixels as the window system builds it, a value type on
// pixman's regions. Its constructors reproduce GDI's pixels exactly.
#pragma once

#include <pixman.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace morvane {

// pixman sizes a region's storage in 32 bits of bytes, a header and then 16
// bytes a rectangle: no region, whatever the memory, holds more rectangles.
inline constexpr size_t kMaxRegionRectangles =
    (UINT32_MAX - sizeof(pixman_region32_data_t)) / sizeof(pixman_box32_t);

// A shape past kMaxRegionRectangles: a limit of regions, not of memory.
class RegionTooLarge : public std::length_error {
 public:
  RegionTooLarge();
};

// A rectangle of pixels, right and bottom excluded.
struct RegionRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool operator==(const RegionRect&) const = default;
};

struct RegionPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const RegionPoint&) const = default;
};

// The combine modes, numbered as the window system numbers them.
enum class CombineMode { And = 1, Or = 2, Xor = 3, Diff = 4, Copy = 5 };

class Region {
 public:
  Region();  // empty
  ~Region();
  Region(const Region& other);
  Region& operator=(const Region& other);
  Region(Region&& other) noexcept;
  Region& operator=(Region&& other) noexcept;

  // The pixels x1..x2-1, y1..y2-1, corners in any order.
  static Region Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // The rectangle with each corner rounded by an ellipse w wide and h high.
  static Region RoundedRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t w,
                                 int32_t h);
  // The ellipse inscribed in the box.
  static Region Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // The polygon closed from the last point to the first; fillMode 1 is
  // even-odd (alternate), anything else non-zero winding.
  static Region Polygon(std::span<const RegionPoint> points, int fillMode);
  // The union of any rectangles, in one step.
  static Region FromRectangles(std::span<const RegionRect> rectangles);

  // a combined with b (Copy gives a).
  static Region Combine(const Region& a, const Region& b, CombineMode mode);

  bool IsEmpty() const;
  bool Contains(int32_t x, int32_t y) const;
  // The smallest rectangle holding every pixel; all zero when empty.
  RegionRect BoundingBox() const;
  // The region as y-x banded rectangles.
  std::vector<RegionRect> Rectangles() const;
  void Offset(int32_t dx, int32_t dy);

  // The same pixels.
  bool operator==(const Region& other) const;

  const pixman_region32_t* Native() const { return &region_; }

 private:
  friend class BandBuilder;
  // Takes over a valid region's storage.
  explicit Region(const pixman_region32_t& adopted) : region_(adopted) {}

  pixman_region32_t region_;
};

}  // namespace morvane
