// Polygon rows by scan conversion, pixel for pixel as GDI fills them.
#include "display/polygon_rows.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "display/band_builder.h"
#include "display/nearly_sorted.h"

namespace morvane {

// A tie takes the longer step only when x falls: every crossing rounds up.
void PolygonEdge::AdvanceRow() {
  if (rising ? error > 0 : error >= 0) {
    x += rising ? step + 1 : step - 1;
    error += longStepError;
    return;
  }
  x += step;
  error += stepError;
}

namespace {

constexpr int kAlternateFillMode = 1;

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
  SortNearlySorted(active, LeftOf);
}

}  // namespace

PolygonRows::PolygonRows(std::span<const RegionPoint> points, int fillMode)
    : FigureRows(RowsOf(points, &RegionPoint::y)),
      points_(points.begin(), points.end()),
      fillMode_(fillMode) {}

int32_t PolygonRows::MoveTo(int32_t y) {
  if (!started_) {
    started_ = true;
    edges_ = EdgesByTop(points_);
    std::vector<RegionPoint>().swap(points_);
    LoadEdges(edges_, Top(), nextEdge_, active_);
    RowSpans(active_, fillMode_, spans_);
    rowsEnd_ = std::min(EndOfEqualRows(edges_, nextEdge_, active_, Top()), Bottom());
  }
  while (rowsEnd_ <= y) StepTo(rowsEnd_);
  return rowsEnd_;
}

// Steps the sides onto row y, where the spans of the row above end.
void PolygonRows::StepTo(int32_t y) {
  AdvanceToRow(y, active_);
  if (active_.empty()) {
    // Rows between two parts of the polygon hold nothing.
    spans_.clear();
    rowsEnd_ = nextEdge_ < edges_.size() ? edges_[nextEdge_].top : Bottom();
    if (rowsEnd_ > y) return;
  }
  LoadEdges(edges_, y, nextEdge_, active_);
  RowSpans(active_, fillMode_, spans_);
  rowsEnd_ = std::min(EndOfEqualRows(edges_, nextEdge_, active_, y), Bottom());
}

Region Region::Polygon(std::span<const RegionPoint> points, int fillMode) {
  PolygonRows rows(points, fillMode);
  return RegionOfFigure(rows);
}

}  // namespace morvane
