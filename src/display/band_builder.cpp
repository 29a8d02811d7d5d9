#include "display/band_builder.h"

#include <new>

namespace morvane {

void BandBuilder::AddRows(int32_t top, int32_t bottom, const std::vector<Span>& spans) {
  if (spans.empty() || top >= bottom) return;
  if (ContinuesLastBand(top, spans)) {
    for (size_t index = bandStart_; index < rectangles_.size(); ++index) {
      rectangles_[index].bottom = bottom;
    }
    return;
  }
  if (rectangles_.size() + spans.size() > kMaxRegionRectangles) throw std::bad_alloc();
  bandStart_ = rectangles_.size();
  for (const Span& span : spans) rectangles_.push_back({span.left, top, span.right, bottom});
}

bool BandBuilder::ContinuesLastBand(int32_t top, const std::vector<Span>& spans) const {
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

}  // namespace morvane
