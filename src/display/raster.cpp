#include "display/raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "display/band_builder.h"

namespace morvane {
namespace {

constexpr Colour kInvertMask = 0xFFFFFF;

// Ovals up to this size take the window system's exact ellipse region; no box
// of a 16-bit document is larger. Larger ones (only ever partly visible) are
// drawn from the ideal ellipse, row by visible row.
constexpr int64_t kLargestExactOval = 1 << 16;

// A circle of radius 2 pixels, clockwise from twelve o'clock.
constexpr std::array<std::pair<int, int>, 12> kMarkerOffsets = {{
    {0, -2}, {1, -2}, {2, -1}, {2, 0}, {2, 1}, {1, 2},
    {0, 2}, {-1, 2}, {-2, 1}, {-2, 0}, {-2, -1}, {-1, -2},
}};

// Line stepping multiplies coordinates that may each be near 2^32.
__extension__ typedef __int128 WideInteger;

WideInteger CeilDivide(WideInteger numerator, WideInteger positiveDenominator) {
  WideInteger quotient = numerator / positiveDenominator;
  if (numerator % positiveDenominator > 0) ++quotient;
  return quotient;
}

struct StepRange {
  int64_t first = 0;
  int64_t last = -1;  // empty when last < first
};

// The offsets k for which start + step * k lies in 0..limit-1.
StepRange OffsetsInside(int64_t start, int step, int64_t limit) {
  if (step > 0) return {-start, limit - 1 - start};
  return {start - limit + 1, start};
}

StepRange Intersect(StepRange a, StepRange b) {
  return {std::max(a.first, b.first), std::min(a.last, b.last)};
}

// The rows of the ideal ellipse filling the pixels left..right-2,
// top..bottom-2 (as the exact region does), for the rows -1..height and
// columns cut to -1..width: enough for the frame inside a width x height
// raster.
Region IdealEllipseNear(int64_t left, int64_t top, int64_t right, int64_t bottom, int width,
                        int height) {
  using Real = long double;
  const Real centreX = (left + right - 1) / Real{2};
  const Real centreY = (top + bottom - 1) / Real{2};
  const Real radiusX = (right - 1 - left) / Real{2};
  const Real radiusY = (bottom - 1 - top) / Real{2};
  std::vector<RegionRect> rows;
  const int64_t firstRow = std::max<int64_t>(top, -1);
  const int64_t lastRow = std::min<int64_t>(bottom - 2, height);
  for (int64_t y = firstRow; y <= lastRow; ++y) {
    Real offset = (y + Real{0.5} - centreY) / radiusY;
    if (std::fabs(offset) > 1) continue;
    Real halfWidth = radiusX * std::sqrt(1 - offset * offset);
    Real spanLeft = std::ceil(centreX - halfWidth - Real{0.5});
    Real spanRight = std::floor(centreX + halfWidth - Real{0.5}) + 1;
    spanLeft = std::max<Real>(spanLeft, -1);
    spanRight = std::min<Real>(spanRight, width + 1);
    if (spanLeft >= spanRight) continue;
    rows.push_back({static_cast<int32_t>(spanLeft), static_cast<int32_t>(y),
                    static_cast<int32_t>(spanRight), static_cast<int32_t>(y + 1)});
  }
  return Region::FromRectangles(rows);
}

// Clockwise angle from twelve o'clock of the pixel (x, y) about a centre.
long double ClockAngle(int x, int y, long double centreX, long double centreY) {
  long double angle = std::atan2(x + 0.5L - centreX, centreY - (y + 0.5L));
  return angle < 0 ? angle + 2 * 3.14159265358979323846L : angle;
}

}  // namespace

Raster::Raster() = default;

Raster::Raster(int width, int height, Colour fill) { Resize(width, height, fill); }

void Raster::Resize(int width, int height, Colour fill) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill);
}

void Raster::Fill(Colour colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

void Raster::SetPixel(int x, int y, Colour colour) {
  if (Inside(x, y)) pixels_[Index(x, y)] = colour;
}

void Raster::Plot(int64_t x, int64_t y, const Pen& pen) {
  if (!Inside(x, y)) return;
  Colour& pixel = pixels_[Index(static_cast<int>(x), static_cast<int>(y))];
  pixel = pen.mode == PenMode::Invert ? pixel ^ kInvertMask : pen.colour;
}

// Calls action(first pixel, count) for every row span of the region inside
// the raster, in memory order: band by band, row by row, left to right.
template <typename SpanAction>
void Raster::ForEachSpan(const Region& region, SpanAction action) {
  int count = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(region.Native(), &count);
  int band = 0;
  while (band < count && boxes[band].y1 < height_) {
    int bandEnd = band + 1;
    while (bandEnd < count && boxes[bandEnd].y1 == boxes[band].y1) ++bandEnd;
    const int top = std::max(boxes[band].y1, 0);
    const int bottom = std::min(boxes[band].y2, height_);
    for (int y = top; y < bottom; ++y) {
      for (int box = band; box < bandEnd; ++box) {
        const int left = std::max(boxes[box].x1, 0);
        const int right = std::min(boxes[box].x2, width_);
        if (left < right) action(&pixels_[Index(left, y)], static_cast<size_t>(right - left));
      }
    }
    band = bandEnd;
  }
}

void Raster::FillRegion(const Region& region, Colour colour) {
  ForEachSpan(region, [colour](Colour* first, size_t count) { std::fill_n(first, count, colour); });
}

void Raster::InvertRegion(const Region& region) {
  ForEachSpan(region, [](Colour* first, size_t count) {
    for (Colour* pixel = first; pixel != first + count; ++pixel) *pixel ^= kInvertMask;
  });
}

// A pixel is inside the frame unless all four side neighbours are in the
// region, i.e. unless it lies in the region shifted by one pixel each way.
// Only the region near the raster takes part, so the work stays linear in
// what can be seen.
Region Raster::VisibleFrame(const Region& region) const {
  const auto beyond = [](int side) {
    return static_cast<int32_t>(std::min<int64_t>(int64_t{side} + 1, INT32_MAX));
  };
  Region near = RegionInside(region, {-1, -1, beyond(width_), beyond(height_)});
  Region interior = near;
  constexpr std::array<std::pair<int, int>, 4> kSides = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  for (auto [dx, dy] : kSides) {
    Region shifted = near;
    shifted.Offset(dx, dy);
    interior = Region::Combine(interior, shifted, CombineMode::And);
  }
  Region frame = Region::Combine(near, interior, CombineMode::Diff);
  return Region::Combine(frame, Region::Rectangle(0, 0, width_, height_), CombineMode::And);
}

void Raster::FrameRegion(const Region& region, Colour colour) {
  FillRegion(VisibleFrame(region), colour);
}

// Step i (0 .. major-1) of the line lies major coordinate i from the start
// and minor coordinate floor((2 * i * minor + major) / (2 * major)): the pixel
// nearest the true line, ties away from the start. Only the steps inside the
// raster are walked.
void Raster::DrawLine(int x1, int y1, int x2, int y2, const Pen& pen) {
  const int64_t dx = int64_t{x2} - x1;
  const int64_t dy = int64_t{y2} - y1;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy);
  const int64_t minor = xMajor ? std::llabs(dy) : std::llabs(dx);
  if (major == 0) return;
  const int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const int64_t majorStart = xMajor ? x1 : y1;
  const int64_t minorStart = xMajor ? y1 : x1;
  const int64_t majorLimit = xMajor ? width_ : height_;
  const int64_t minorLimit = xMajor ? height_ : width_;

  StepRange steps =
      Intersect({0, major - 1}, OffsetsInside(majorStart, majorStep, majorLimit));
  const StepRange minorOffsets = OffsetsInside(minorStart, minorStep, minorLimit);
  if (minor == 0) {
    if (minorOffsets.first > 0 || minorOffsets.last < 0) return;
  } else {
    // Steps whose minor offset reaches the first visible offset and does not
    // pass the last one.
    const WideInteger twoMajor = WideInteger{2} * major;
    const WideInteger twoMinor = WideInteger{2} * minor;
    WideInteger first = CeilDivide(twoMajor * minorOffsets.first - major, twoMinor);
    WideInteger last = CeilDivide(twoMajor * minorOffsets.last + major, twoMinor) - 1;
    steps.first = static_cast<int64_t>(std::max<WideInteger>(first, steps.first));
    steps.last = static_cast<int64_t>(std::min<WideInteger>(last, steps.last));
  }
  if (steps.first > steps.last) return;

  const int64_t twoMajor = 2 * major;
  const WideInteger numerator = WideInteger{2} * steps.first * minor + major;
  int64_t minorOffset = static_cast<int64_t>(numerator / twoMajor);
  int64_t remainder = static_cast<int64_t>(numerator % twoMajor);
  for (int64_t step = steps.first; step <= steps.last; ++step) {
    if (pen.style == PenStyle::Solid || step % 2 == 0) {
      const int64_t along = majorStart + majorStep * step;
      const int64_t across = minorStart + minorStep * minorOffset;
      Plot(xMajor ? along : across, xMajor ? across : along, pen);
    }
    remainder += 2 * minor;
    if (remainder >= twoMajor) {
      remainder -= twoMajor;
      ++minorOffset;
    }
  }
}

// Walked clockwise from the top-left corner, every step goes to a side
// neighbour, so "every other pixel along the outline" is the pixels whose
// distance from that corner in x plus y is even.
void Raster::DrawBox(int left, int top, int right, int bottom, const Pen& pen) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (left == right || top == bottom) return;
  const int64_t lastColumn = int64_t{right} - 1;
  const int64_t lastRow = int64_t{bottom} - 1;
  auto drawSpan = [&](int64_t fromX, int64_t fromY, int64_t toX, int64_t toY) {
    fromX = std::max<int64_t>(fromX, 0);
    fromY = std::max<int64_t>(fromY, 0);
    toX = std::min<int64_t>(toX, int64_t{width_} - 1);
    toY = std::min<int64_t>(toY, int64_t{height_} - 1);
    for (int64_t y = fromY; y <= toY; ++y) {
      for (int64_t x = fromX; x <= toX; ++x) {
        if (pen.style == PenStyle::Solid || (x - left + y - top) % 2 == 0) Plot(x, y, pen);
      }
    }
  };
  drawSpan(left, top, lastColumn, top);
  if (lastRow > top) drawSpan(left, lastRow, lastColumn, lastRow);
  drawSpan(left, int64_t{top} + 1, left, lastRow - 1);
  if (lastColumn > left) drawSpan(lastColumn, int64_t{top} + 1, lastColumn, lastRow - 1);
}

void Raster::DrawOval(int left, int top, int right, int bottom, const Pen& pen) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  // Nothing of a box beyond the pixels next to the raster can show.
  if (right <= -1 || bottom <= -1 || left > width_ || top > height_) return;
  const bool exact = int64_t{right} - left <= kLargestExactOval &&
                     int64_t{bottom} - top <= kLargestExactOval;
  const Region frame =
      VisibleFrame(exact ? Region::Ellipse(left, top, right, bottom)
                         : IdealEllipseNear(left, top, right, bottom, width_, height_));
  if (pen.style == PenStyle::Solid) {
    if (pen.mode == PenMode::Invert) return InvertRegion(frame);
    return FillRegion(frame, pen.colour);
  }

  struct FramePixel {
    long double angle;
    int x;
    int y;
  };
  const long double centreX = (int64_t{left} + right - 1) / 2.0L;
  const long double centreY = (int64_t{top} + bottom - 1) / 2.0L;
  std::vector<FramePixel> pixels;
  for (const RegionRect& rectangle : frame.Rectangles()) {
    for (int y = rectangle.top; y < rectangle.bottom; ++y) {
      for (int x = rectangle.left; x < rectangle.right; ++x) {
        pixels.push_back({ClockAngle(x, y, centreX, centreY), x, y});
      }
    }
  }
  std::sort(pixels.begin(), pixels.end(),
            [](const FramePixel& a, const FramePixel& b) { return a.angle < b.angle; });
  for (size_t index = 0; index < pixels.size(); index += 2) {
    Plot(pixels[index].x, pixels[index].y, pen);
  }
}

void Raster::DrawMarker(int x, int y, const Pen& pen) {
  for (size_t index = 0; index < kMarkerOffsets.size(); ++index) {
    if (pen.style == PenStyle::Dotted && index % 2 != 0) continue;
    Plot(int64_t{x} + kMarkerOffsets[index].first, int64_t{y} + kMarkerOffsets[index].second, pen);
  }
}

void Raster::DrawPicture(const Raster& picture) {
  const int columns = std::min(width_, picture.width_);
  const int rows = std::min(height_, picture.height_);
  if (columns == 0) return;
  for (int y = 0; y < rows; ++y) {
    std::copy_n(&picture.pixels_[picture.Index(0, y)], columns, &pixels_[Index(0, y)]);
  }
}

}  // namespace morvane
