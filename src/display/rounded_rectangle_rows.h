// RoundedRectangleRows: a rounded rectangle's or an ellipse's rows, pixel
// for pixel as GDI builds them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/figure_rows.h"

namespace morvane {

// The ellipse walk's error terms grow with the cube of the corner size: a
// corner of a box spanning the whole 32-bit range needs about 100 bits, one
// of the 16-bit range fits in 64 (and walks about twice as fast).
__extension__ typedef __int128 WideInteger;

// Consecutive rows of one rounded part that share a span: each is cut by
// `inset` pixels on both sides of the box.
struct CornerRun {
  int64_t inset = 0;
  int64_t rows = 0;
};

// The rows below the full-width middle band, from the row next to it down
// to the bottom tip. The walk is an integer error-term rasterization of a
// (cornerWidth - 1) x (cornerHeight - 1) ellipse starting at the middle row;
// a row takes the inset the walk has when it first steps onto that row,
// which is the row's widest point.
template <typename Integer>
class CornerWalk {
 public:
  CornerWalk() = default;
  CornerWalk(int64_t cornerWidth, int64_t cornerHeight, int64_t cornerRows, int64_t boxWidth);

  bool Done() const { return row_ >= cornerRows_; }
  // The next rows that share an inset.
  CornerRun Next();

 private:
  Integer xStepGrowth_ = 0;
  Integer yStepGrowth_ = 0;
  Integer xStepError_ = 0;
  Integer yStepError_ = 0;
  Integer error_ = 0;
  int64_t x_ = 0;
  int64_t row_ = 0;
  int64_t cornerRows_ = 0;
  int64_t tipInset_ = 0;     // the last column the walk visits
  int64_t widestInset_ = 0;  // every row keeps its centre pixel or pixels
};

// The box less its last column and row, and the size of its corners.
struct RoundedBox {
  int64_t left = 0;
  int64_t right = 0;
  RowRange rows;
  int64_t cornerWidth = 0;
  int64_t cornerHeight = 0;
  int64_t cornerRows = 0;  // rows of each rounded part

  // The box's corners in any order, each rounded by an ellipse w wide and h high.
  RoundedBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t w, int32_t h);
  static RowRange RowsOf(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
};

// The top part mirrors the bottom one, so it needs the walk backwards: the
// walk's state is kept every few hundred runs and each stretch is walked
// again when the sweep reaches it. A shape of 65,536 rows holds a few
// kilobytes instead of its whole outline.
template <typename Integer>
class RoundedRectangleRows : public FigureRows {
 public:
  explicit RoundedRectangleRows(const RoundedBox& box);
  int32_t MoveTo(int32_t y) override;

 private:
  enum class Part { Upper, Middle, Lower };

  void Start();
  void NextRun();
  void LoadUpperStretch(size_t stretch);
  void SetRun(int32_t top, CornerRun run);

  RoundedBox box_;
  bool started_ = false;
  Part part_ = Part::Upper;
  int32_t runEnd_ = 0;                          // the current span holds up to this row
  std::vector<CornerWalk<Integer>> stretches_;  // the walk at the start of each stretch
  size_t stretchesLeft_ = 0;                    // of the top part, met from the tip
  std::vector<CornerRun> upperRuns_;  // one stretch in walk order, used from the back
  CornerWalk<Integer> lowerWalk_;
};

// A corner up to this size keeps the walk's error terms below 2^58.
constexpr int64_t kLargestNarrowCorner = int64_t{1} << 17;

// The rows of a rounded rectangle (or an ellipse, w and h the box's size),
// walked in the narrowest integers its corners allow.
std::unique_ptr<FigureRows> MakeRoundedRectangleRows(int32_t x1, int32_t y1, int32_t x2,
                                                     int32_t y2, int32_t w, int32_t h);

}  // namespace morvane
