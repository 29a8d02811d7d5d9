#include "display/band_builder.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace morvane {
namespace {

// Lowered only while a RegionLimitForTesting lives.
size_t rectangleLimit = kMaxRegionRectangles;

// Storage for a region's header and its rectangles, in bytes.
size_t StorageFor(size_t rectangles) {
  return sizeof(pixman_region32_data_t) + rectangles * sizeof(pixman_box32_t);
}

}  // namespace

// pixman's empty region points at shared storage of no size; storage of
// some size is the region's own, from malloc, as pixman allocates and frees it.
BandBuilder::BandBuilder() { pixman_region32_init(&region_); }

BandBuilder::~BandBuilder() { pixman_region32_fini(&region_); }

void BandBuilder::AddRows(int32_t top, int32_t bottom, const std::vector<Span>& spans) {
  if (spans.empty() || top >= bottom) return;
  if (ContinuesLastBand(top, spans)) {
    const size_t count = Count();
    pixman_box32_t* boxes = Boxes();
    for (size_t index = bandStart_; index < count; ++index) boxes[index].y2 = bottom;
    region_.extents.y2 = bottom;
    return;
  }
  MakeRoomFor(spans.size());
  bandStart_ = Count();
  if (bandStart_ == 0) {
    region_.extents = {spans.front().left, top, spans.back().right, bottom};
  } else {
    region_.extents.x1 = std::min(region_.extents.x1, spans.front().left);
    region_.extents.x2 = std::max(region_.extents.x2, spans.back().right);
    region_.extents.y2 = bottom;
  }
  pixman_box32_t* box = Boxes() + bandStart_;
  for (const Span& span : spans) *box++ = {span.left, top, span.right, bottom};
  region_.data->numRects += static_cast<long>(spans.size());
}

bool BandBuilder::ContinuesLastBand(int32_t top, const std::vector<Span>& spans) {
  const size_t count = Count();
  if (count == 0 || count - bandStart_ != spans.size()) return false;
  const pixman_box32_t* band = Boxes() + bandStart_;
  if (band->y2 != top) return false;
  for (size_t index = 0; index < spans.size(); ++index) {
    if (band[index].x1 != spans[index].left || band[index].x2 != spans[index].right) return false;
  }
  return true;
}

// Doubling, so that adding n rectangles moves each a constant number of
// times on average; large blocks grow by remapping pages, not by copying.
void BandBuilder::MakeRoomFor(size_t more) {
  const size_t count = Count();
  if (count + more > rectangleLimit) throw RegionTooLarge();
  const size_t capacity = static_cast<size_t>(region_.data->size);
  if (count + more <= capacity) return;
  constexpr size_t kFirstCapacity = 64;
  const size_t grown =
      std::min(std::max({count + more, 2 * capacity, kFirstCapacity}), kMaxRegionRectangles);
  void* owned = capacity == 0 ? nullptr : region_.data;
  auto* data = static_cast<pixman_region32_data_t*>(std::realloc(owned, StorageFor(grown)));
  if (data == nullptr) throw std::bad_alloc();
  if (owned == nullptr) data->numRects = 0;
  data->size = static_cast<long>(grown);
  region_.data = data;
}

// pixman keeps a region of one rectangle in its extents alone, and storage
// of the exact size is given back what doubling left over.
Region BandBuilder::Build() {
  pixman_region32_t built = region_;
  const size_t count = Count();
  pixman_region32_init(&region_);
  bandStart_ = 0;
  if (count <= 1) {
    if (built.data->size != 0) std::free(built.data);
    if (count == 0) return Region();
    built.data = nullptr;
    return Region(built);
  }
  if (static_cast<size_t>(built.data->size) > count) {
    auto* fitted = static_cast<pixman_region32_data_t*>(std::realloc(built.data, StorageFor(count)));
    if (fitted != nullptr) {
      fitted->size = static_cast<long>(count);
      built.data = fitted;
    }
  }
  return Region(built);
}

RegionLimitForTesting::RegionLimitForTesting(size_t rectangles) : limitBefore_(rectangleLimit) {
  rectangleLimit = rectangles;
}

RegionLimitForTesting::~RegionLimitForTesting() { rectangleLimit = limitBefore_; }

void AppendSpan(std::vector<Span>& spans, int64_t left, int64_t right) {
  if (left >= right) return;
  if (!spans.empty() && spans.back().right == left) {
    spans.back().right = static_cast<int32_t>(right);
    return;
  }
  spans.push_back({static_cast<int32_t>(left), static_cast<int32_t>(right)});
}

Region RegionOfFigure(FigureRows& figure) {
  BandBuilder bands;
  for (int32_t y = figure.Top(); y < figure.Bottom();) {
    const int32_t end = figure.MoveTo(y);
    bands.AddRows(y, end, figure.Spans());
    y = end;
  }
  return bands.Build();
}

Region RegionInside(const Region& region, const RegionRect& box) {
  int count = 0;
  const pixman_box32_t* const first = pixman_region32_rectangles(region.Native(), &count);
  const pixman_box32_t* const end = first + count;
  // Bands follow one another downwards, so their bottoms only grow.
  const pixman_box32_t* band = std::partition_point(
      first, end, [&box](const pixman_box32_t& rectangle) { return rectangle.y2 <= box.top; });
  BandBuilder inside;
  std::vector<Span> spans;
  while (band != end && band->y1 < box.bottom) {
    spans.clear();
    const pixman_box32_t* rectangle = band;
    for (; rectangle != end && rectangle->y1 == band->y1; ++rectangle) {
      AppendSpan(spans, std::max(rectangle->x1, box.left), std::min(rectangle->x2, box.right));
    }
    inside.AddRows(std::max(band->y1, box.top), std::min(band->y2, box.bottom), spans);
    band = rectangle;
  }
  return inside.Build();
}

}  // namespace morvane
