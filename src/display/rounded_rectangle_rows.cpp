// Rounded rectangle and ellipse rows, pixel for pixel as GDI builds them.
#include "display/rounded_rectangle_rows.h"

#include <algorithm>
#include <cstdlib>

#include "display/band_builder.h"

namespace morvane {
namespace {

// Runs of the walk between two kept states.
constexpr size_t kRunsPerStretch = 256;


// GDI leaves out the last column and row of the box.
struct Box {
  int64_t left = 0;
  int64_t top = 0;
  int64_t right = 0;
  int64_t bottom = 0;

  Box(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
      : left(std::min(x1, x2)),
        top(std::min(y1, y2)),
        right(int64_t{std::max(x1, x2)} - 1),
        bottom(int64_t{std::max(y1, y2)} - 1) {}

  // A box of no width or height holds no pixel; reducing it must not turn it
  // inside out into a stray column or row before it.
  bool Empty() const { return right - left <= 0 || bottom - top <= 0; }
  RowRange Rows() const {
    return {static_cast<int32_t>(top), static_cast<int32_t>(Empty() ? top : bottom)};
  }
};

}  // namespace

RoundedBox::RoundedBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t w, int32_t h) {
  const Box box(x1, y1, x2, y2);
  rows = box.Rows();
  if (box.Empty()) return;
  left = box.left;
  right = box.right;
  cornerWidth = std::min(box.right - box.left, std::abs(int64_t{w}));
  cornerHeight = std::min(box.bottom - box.top, std::abs(int64_t{h}));
  if (cornerWidth >= 2 && cornerHeight >= 2) cornerRows = cornerHeight - 1 - cornerHeight / 2;
}

RowRange RoundedBox::RowsOf(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return Box(x1, y1, x2, y2).Rows();
}

template <typename Integer>
CornerWalk<Integer>::CornerWalk(int64_t cornerWidth, int64_t cornerHeight, int64_t cornerRows,
                                int64_t boxWidth)
    : cornerRows_(cornerRows), tipInset_(cornerWidth / 2), widestInset_((boxWidth - 1) / 2) {
  const Integer a = cornerWidth - 1;
  const Integer b = cornerHeight - 1;
  xStepGrowth_ = 8 * b * b;
  yStepGrowth_ = 8 * a * a;
  xStepError_ = 4 * b * b * (1 - a);
  yStepError_ = 4 * a * a * (1 + b % 2);
  error_ = xStepError_ + yStepError_ + a * a * (b % 2);
}

// A row takes the inset the walk has when it steps onto it; the run ends
// before the step that would give the next row another inset, so the walk
// never has to look ahead and back.
template <typename Integer>
CornerRun CornerWalk<Integer>::Next() {
  CornerRun run{0, 0};
  auto extend = [&run](int64_t inset, int64_t rows) {
    if (run.rows > 0 && inset != run.inset) return false;
    run = {inset, run.rows + rows};
    return true;
  };
  while (row_ < cornerRows_) {
    if (x_ > tipInset_) {
      // A tall, narrow corner can pass its last column before its last row:
      // the rows left over continue straight down from that column.
      if (extend(std::min(tipInset_, widestInset_), cornerRows_ - row_)) row_ = cornerRows_;
      break;
    }
    const Integer doubledError = 2 * error_;
    if (doubledError >= xStepError_) {
      if (run.rows > 0 && std::min(x_ + 1, widestInset_) != run.inset) break;
      ++x_;
      xStepError_ += xStepGrowth_;
      error_ += xStepError_;
    }
    if (doubledError <= yStepError_) {
      ++row_;
      yStepError_ += yStepGrowth_;
      error_ += yStepError_;
      extend(std::min(x_, widestInset_), 1);
    }
  }
  return run;
}

template <typename Integer>
RoundedRectangleRows<Integer>::RoundedRectangleRows(const RoundedBox& box)
    : FigureRows(box.rows), box_(box) {}

template <typename Integer>
int32_t RoundedRectangleRows<Integer>::MoveTo(int32_t y) {
  if (!started_) Start();
  while (runEnd_ <= y) NextRun();
  return runEnd_;
}

// Walks the corner once, keeping its state at the start of every stretch.
template <typename Integer>
void RoundedRectangleRows<Integer>::Start() {
  started_ = true;
  runEnd_ = Top();
  if (box_.cornerRows == 0) return;
  CornerWalk<Integer> walk(box_.cornerWidth, box_.cornerHeight, box_.cornerRows,
                           box_.right - box_.left);
  for (size_t runs = 0; !walk.Done(); ++runs) {
    if (runs % kRunsPerStretch == 0) stretches_.push_back(walk);
    walk.Next();
  }
  stretchesLeft_ = stretches_.size();
  lowerWalk_ = stretches_.front();
}

template <typename Integer>
void RoundedRectangleRows<Integer>::NextRun() {
  const int32_t top = runEnd_;
  if (part_ == Part::Upper) {
    if (upperRuns_.empty() && stretchesLeft_ > 0) LoadUpperStretch(--stretchesLeft_);
    if (!upperRuns_.empty()) {
      SetRun(top, upperRuns_.back());
      upperRuns_.pop_back();
      return;
    }
    part_ = Part::Middle;
  }
  if (part_ == Part::Middle) {
    part_ = Part::Lower;
    // The band between the rounded parts is the full width of the box.
    const int64_t middleRows = Bottom() - box_.cornerRows - top;
    if (middleRows > 0) {
      SetRun(top, {0, middleRows});
      return;
    }
  }
  SetRun(top, lowerWalk_.Next());
}

// One stretch of the walk again.
template <typename Integer>
void RoundedRectangleRows<Integer>::LoadUpperStretch(size_t stretch) {
  upperRuns_.clear();
  CornerWalk<Integer> walk = stretches_[stretch];
  for (size_t runs = 0; runs < kRunsPerStretch && !walk.Done(); ++runs) {
    upperRuns_.push_back(walk.Next());
  }
}

// Every coordinate lies within the 32-bit box it was cut from.
template <typename Integer>
void RoundedRectangleRows<Integer>::SetRun(int32_t top, CornerRun run) {
  spans_.assign(1, Span{static_cast<int32_t>(box_.left + run.inset),
                        static_cast<int32_t>(box_.right - run.inset)});
  runEnd_ = static_cast<int32_t>(top + run.rows);
}

template class RoundedRectangleRows<int64_t>;
template class RoundedRectangleRows<WideInteger>;

std::unique_ptr<FigureRows> MakeRoundedRectangleRows(int32_t x1, int32_t y1, int32_t x2,
                                                     int32_t y2, int32_t w, int32_t h) {
  const RoundedBox box(x1, y1, x2, y2, w, h);
  if (std::max(box.cornerWidth, box.cornerHeight) <= kLargestNarrowCorner) {
    return std::make_unique<RoundedRectangleRows<int64_t>>(box);
  }
  return std::make_unique<RoundedRectangleRows<WideInteger>>(box);
}

Region Region::RoundedRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t w,
                                int32_t h) {
  return RegionOfFigure(*MakeRoundedRectangleRows(x1, y1, x2, y2, w, h));
}

}  // namespace morvane
