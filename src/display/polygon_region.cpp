// Polygon regions by scan conversion, pixel for pixel as GDI fills them.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "display/region.h"

namespace morvane {
namespace {

constexpr int kAlternateFillMode = 1;

// One non-horizontal side of the polygon. Its x on successive rows is
// stepped with integer error terms, never computed by division or floating
// point: this is the rounding GDI's pixels show (the crossing rounded up),
// and the terms stay within 64 bits for any 32-bit coordinates.
struct PolygonEdge {
  int64_t x = 0;  // crossing on the current row
  int64_t error = 0;
  int64_t step = 0;  // whole pixels moved every row, or one more in the
                     // edge's direction when the error term calls for it
  int64_t stepError = 0;
  int64_t longStepError = 0;
  int32_t top = 0;       // first row crossed
  int32_t bottom = 0;    // row after the last one crossed
  int8_t direction = 0;  // +1 when the side runs downwards, -1 upwards
  bool rising = false;   // x grows from top to bottom
  bool vertical = false;

  // A tie takes the longer step only when x falls: every crossing rounds up.
  void AdvanceRow() {
    if (rising ? error > 0 : error >= 0) {
      x += rising ? step + 1 : step - 1;
      error += longStepError;
      return;
    }
    x += step;
    error += stepError;
  }
};

PolygonEdge MakeEdge(RegionPoint from, RegionPoint to) {
  PolygonEdge edge;
  edge.direction = to.y > from.y ? 1 : -1;
  const RegionPoint upper = to.y > from.y ? from : to;
  const RegionPoint lower = to.y > from.y ? to : from;
  edge.top = upper.y;
  edge.bottom = lower.y;
  edge.vertical = upper.x == lower.x;
  const int64_t dy = int64_t{lower.y} - upper.y;
  const int64_t dx = int64_t{lower.x} - upper.x;
  edge.x = upper.x;
  edge.rising = dx >= 0;
  edge.step = dx / dy;
  const int64_t longStep = edge.rising ? edge.step + 1 : edge.step - 1;
  const int64_t run = edge.rising ? 2 * dx : -2 * dx;
  const int64_t sign = edge.rising ? -1 : 1;
  edge.stepError = run + sign * 2 * dy * edge.step;
  edge.longStepError = run + sign * 2 * dy * longStep;
  edge.error = edge.rising ? 2 * dx - 2 * dy * edge.step : 2 * dy * edge.step - 2 * dx - 2 * dy;
  return edge;
}

// The sides in the order their first rows come; horizontal sides cross no row.
std::vector<PolygonEdge> EdgesByTop(std::span<const RegionPoint> points) {
  std::vector<PolygonEdge> edges;
  edges.reserve(points.size());
  RegionPoint previous = points.back();
  for (const RegionPoint& point : points) {
    if (point.y != previous.y) edges.push_back(MakeEdge(previous, point));
    previous = point;
  }
  std::sort(edges.begin(), edges.end(),
            [](const PolygonEdge& a, const PolygonEdge& b) { return a.top < b.top; });
  return edges;
}

bool LeftOf(const PolygonEdge& a, const PolygonEdge& b) { return a.x < b.x; }

// Edges cross one another on few rows, so the order of the row above is
// nearly right: an insertion sort mends it in about linear time. When many
// edges cross at once it gives up and sorts in full, so a row never costs
// more than k log k. (A 32,767-point star over 1,000 rows: about 370 ms with
// a full sort whenever the order broke, about 60 ms this way.)
void SortByX(std::vector<PolygonEdge>& active) {
  size_t movesLeft = 4 * active.size() + 64;
  for (size_t index = 1; index < active.size(); ++index) {
    if (!LeftOf(active[index], active[index - 1])) continue;
    const PolygonEdge moving = active[index];
    size_t slot = index;
    for (; slot > 0 && LeftOf(moving, active[slot - 1]); --slot) {
      if (movesLeft == 0) {
        active[slot] = moving;
        std::sort(active.begin(), active.end(), LeftOf);
        return;
      }
      --movesLeft;
      active[slot] = active[slot - 1];
    }
    active[slot] = moving;
  }
}

struct Span {
  int32_t left = 0;
  int32_t right = 0;
};

void AppendSpan(std::vector<Span>& spans, int64_t left, int64_t right) {
  if (left >= right) return;
  if (!spans.empty() && spans.back().right == left) {
    spans.back().right = static_cast<int32_t>(right);
    return;
  }
  spans.push_back({static_cast<int32_t>(left), static_cast<int32_t>(right)});
}

// The inside of one row, from the active edges sorted by x: left pixel in,
// right pixel out.
void RowSpans(const std::vector<PolygonEdge>& active, int fillMode, std::vector<Span>& spans) {
  spans.clear();
  if (fillMode == kAlternateFillMode) {
    for (size_t index = 0; index + 1 < active.size(); index += 2) {
      AppendSpan(spans, active[index].x, active[index + 1].x);
    }
    return;
  }
  int64_t winding = 0;
  int64_t left = 0;
  for (const PolygonEdge& edge : active) {
    if (winding == 0) left = edge.x;
    winding += edge.direction;
    if (winding == 0) AppendSpan(spans, left, edge.x);
  }
}

// Rows collected as y-x banded rectangles; a row equal to the band above it
// lengthens that band, so tall straight parts stay a few rectangles.
class BandBuilder {
 public:
  void AddRows(int32_t top, int32_t bottom, const std::vector<Span>& spans) {
    if (spans.empty()) return;
    if (ContinuesLastBand(top, spans)) {
      for (size_t index = bandStart_; index < rectangles_.size(); ++index) {
        rectangles_[index].bottom = bottom;
      }
      return;
    }
    bandStart_ = rectangles_.size();
    for (const Span& span : spans) rectangles_.push_back({span.left, top, span.right, bottom});
  }

  const std::vector<RegionRect>& Rectangles() const { return rectangles_; }

 private:
  bool ContinuesLastBand(int32_t top, const std::vector<Span>& spans) const {
    if (rectangles_.empty() || rectangles_.back().bottom != top) return false;
    if (rectangles_.size() - bandStart_ != spans.size()) return false;
    for (size_t index = 0; index < spans.size(); ++index) {
      const RegionRect& rectangle = rectangles_[bandStart_ + index];
      if (rectangle.left != spans[index].left || rectangle.right != spans[index].right) {
        return false;
      }
    }
    return true;
  }

  std::vector<RegionRect> rectangles_;
  size_t bandStart_ = 0;
};

// Moves the edges whose first row is y into the active list, which stays
// sorted by x.
void LoadEdges(const std::vector<PolygonEdge>& edges, int32_t y, size_t& nextEdge,
               std::vector<PolygonEdge>& active) {
  const size_t loadedBefore = active.size();
  for (; nextEdge < edges.size() && edges[nextEdge].top == y; ++nextEdge) {
    active.push_back(edges[nextEdge]);
  }
  const auto loaded = active.begin() + static_cast<std::ptrdiff_t>(loadedBefore);
  std::sort(loaded, active.end(), LeftOf);
  std::inplace_merge(active.begin(), loaded, active.end(), LeftOf);
}

// The row after the last one that looks like row y: the next row, or, while
// every active edge is vertical, the next row where an edge starts or ends.
int32_t EndOfEqualRows(const std::vector<PolygonEdge>& edges, size_t nextEdge,
                       const std::vector<PolygonEdge>& active, int32_t y) {
  const bool allVertical = std::all_of(active.begin(), active.end(),
                                       [](const PolygonEdge& edge) { return edge.vertical; });
  if (!allVertical) return y + 1;
  int32_t end = nextEdge < edges.size() ? edges[nextEdge].top : INT32_MAX;
  for (const PolygonEdge& edge : active) end = std::min(end, edge.bottom);
  return end;
}

// Drops the edges that do not reach row y and steps the others onto it.
void AdvanceToRow(int32_t y, std::vector<PolygonEdge>& active) {
  std::erase_if(active, [y](const PolygonEdge& edge) { return edge.bottom <= y; });
  for (PolygonEdge& edge : active) edge.AdvanceRow();
  SortByX(active);
}

// A polygon of 32,767 points zig-zagging over the full 16-bit height would
// need about a billion rectangles (tens of gigabytes); past this many the
// polygon is refused and gives no pixels, as the window system's call fails
// when it cannot allocate the region.
constexpr size_t kMaxPolygonRectangles = size_t{1} << 24;

}  // namespace

// Rows are sampled at integer y; an edge crosses the rows from its upper end
// down to the row above its lower end. Each row's spans come from the active
// edges in x order; stretches where every active edge is vertical are taken
// in one step, so even a strip of the full 32-bit height costs one row.
Region Region::Polygon(std::span<const RegionPoint> points, int fillMode) {
  if (points.empty()) return Region();
  const std::vector<PolygonEdge> edges = EdgesByTop(points);
  std::vector<PolygonEdge> active;
  std::vector<Span> spans;
  BandBuilder bands;
  size_t nextEdge = 0;
  int32_t y = 0;
  while (nextEdge < edges.size() || !active.empty()) {
    if (active.empty()) y = edges[nextEdge].top;
    LoadEdges(edges, y, nextEdge, active);
    RowSpans(active, fillMode, spans);
    const int32_t rowsEnd = EndOfEqualRows(edges, nextEdge, active, y);
    bands.AddRows(y, rowsEnd, spans);
    if (bands.Rectangles().size() > kMaxPolygonRectangles) return Region();
    y = rowsEnd;
    AdvanceToRow(y, active);
  }
  return FromRectangles(bands.Rectangles());
}

}  // namespace morvane
