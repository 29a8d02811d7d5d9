// BandBuilder: rows of spans collected into a region's y-x banded rectangles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/figure_rows.h"
#include "display/region.h"

namespace morvane {

// A region of more rectangles than this (256 MB of them) is refused as the
// window system refuses a region it cannot allocate: a polygon of 32,767
// points zig-zagging over the full 16-bit height would need about a billion.
constexpr size_t kMaxRegionRectangles = size_t{1} << 24;

// Rows are added top to bottom. A row equal to the band above it lengthens
// that band, so the rectangles come out in the window system's own form.
class BandBuilder {
 public:
  // The spans hold for rows top..bottom-1; they are sorted, apart and not
  // touching. Throws std::bad_alloc past kMaxRegionRectangles.
  void AddRows(int32_t top, int32_t bottom, const std::vector<Span>& spans);

  const std::vector<RegionRect>& Rectangles() const { return rectangles_; }
  Region Build() const { return Region::FromRectangles(rectangles_); }

 private:
  bool ContinuesLastBand(int32_t top, const std::vector<Span>& spans) const;

  std::vector<RegionRect> rectangles_;
  size_t bandStart_ = 0;
};

// Appends the pixels left..right-1 to a row's spans, joining a span they touch.
void AppendSpan(std::vector<Span>& spans, int64_t left, int64_t right);

// The spans of a figure's rows gathered into its region.
Region RegionOfFigure(FigureRows& figure);

}  // namespace morvane
