// BandBuilder: rows of spans collected into a region's y-x banded rectangles,
// written band by band straight into the storage the region keeps.
#pragma once

#include <pixman.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "display/figure_rows.h"
#include "display/region.h"

namespace morvane {

// Rows are added top to bottom. A row equal to the band above it lengthens
// that band, so the rectangles come out in the window system's own form.
// They go into storage laid out and allocated as pixman's own, which the
// region then takes over: a shape is held once and never copied or sorted,
// so the only limits are memory and kMaxRegionRectangles.
class BandBuilder {
 public:
  BandBuilder();
  ~BandBuilder();
  BandBuilder(const BandBuilder&) = delete;
  BandBuilder& operator=(const BandBuilder&) = delete;

  // The spans hold for rows top..bottom-1; they are sorted, apart and not
  // touching, and top is at or below the rows added before. Throws
  // RegionTooLarge past kMaxRegionRectangles, std::bad_alloc when memory
  // runs out.
  void AddRows(int32_t top, int32_t bottom, const std::vector<Span>& spans);

  // The region of the rows added; the builder is left empty.
  Region Build();

 private:
  size_t Count() const { return static_cast<size_t>(region_.data->numRects); }
  pixman_box32_t* Boxes() { return reinterpret_cast<pixman_box32_t*>(region_.data + 1); }
  bool ContinuesLastBand(int32_t top, const std::vector<Span>& spans);
  void MakeRoomFor(size_t more);

  pixman_region32_t region_;  // its extents kept up to date as rows come
  size_t bandStart_ = 0;
};

// Lowers the rectangles a region built here may hold while it lives, so
// that a test reaches the limit with a small shape, in a moment.
class RegionLimitForTesting {
 public:
  explicit RegionLimitForTesting(size_t rectangles);
  ~RegionLimitForTesting();
  RegionLimitForTesting(const RegionLimitForTesting&) = delete;
  RegionLimitForTesting& operator=(const RegionLimitForTesting&) = delete;

 private:
  size_t limitBefore_;
};

// Appends the pixels left..right-1 to a row's spans, joining a span they touch.
void AppendSpan(std::vector<Span>& spans, int64_t left, int64_t right);

// The spans of a figure's rows gathered into its region.
Region RegionOfFigure(FigureRows& figure);

// The region's pixels inside the box, found from the bands crossing it
// alone: clipping a shape to what a window shows costs what it shows.
Region RegionInside(const Region& region, const RegionRect& box);

}  // namespace morvane
