#include "display/decided_cells.h"

#include <algorithm>
#include <cmath>

namespace morvane {
namespace {

// Small enough that a figure a few dozen pixels wide holds whole cells.
constexpr double kSmallestCell = 8;
constexpr double kMostCells = 1 << 20;
constexpr int64_t kWordBits = 64;

// Bits first..last of a word, both within it.
uint64_t BitsOf(int64_t first, int64_t last) {
  const uint64_t upTo = last == kWordBits - 1 ? ~uint64_t{0} : (uint64_t{1} << (last + 1)) - 1;
  return upTo & ~((uint64_t{1} << first) - 1);
}

// Calls visit(word, bits) for each word of a row holding some of the cells
// first..last, with their bits in it, while visit returns true; returns
// whether it always did.
template <typename Visit>
bool ForEachWord(int64_t first, int64_t last, Visit visit) {
  for (int64_t word = first / kWordBits; word <= last / kWordBits; ++word) {
    const int64_t wordStart = word * kWordBits;
    const int64_t from = std::max(first, wordStart) - wordStart;
    const int64_t to = std::min(last, wordStart + kWordBits - 1) - wordStart;
    if (!visit(word, BitsOf(from, to))) return false;
  }
  return true;
}

}  // namespace

DecidedCells::DecidedCells(const PlaneBox& area) : area_(area), cellSize_(kSmallestCell) {
  const double width = std::max(area.right - area.left, 1.0);
  const double height = std::max(area.bottom - area.top, 1.0);
  while (std::ceil(width / cellSize_) * std::ceil(height / cellSize_) > kMostCells) cellSize_ *= 2;
  columns_ = static_cast<int64_t>(std::ceil(width / cellSize_));
  rows_ = static_cast<int64_t>(std::ceil(height / cellSize_));
  wordsPerRow_ = static_cast<size_t>((columns_ + kWordBits - 1) / kWordBits);
  marked_.assign(wordsPerRow_ * static_cast<size_t>(rows_), 0);
}

DecidedCells::CellSpan DecidedCells::Touching(double low, double high, double origin,
                                              int64_t count) const {
  const double first = std::floor((low - origin) / cellSize_);
  const double last = std::floor((high - origin) / cellSize_);
  return {static_cast<int64_t>(std::max(first, 0.0)),
          static_cast<int64_t>(std::min(last, static_cast<double>(count - 1)))};
}

DecidedCells::CellSpan DecidedCells::Within(double low, double high, double origin,
                                            int64_t count) const {
  const double first = std::ceil((low - origin) / cellSize_);
  const double last = std::floor((high - origin) / cellSize_) - 1;
  return {static_cast<int64_t>(std::max(first, 0.0)),
          static_cast<int64_t>(std::min(last, static_cast<double>(count - 1)))};
}

// A cell is held when its four corners are: what a figure surely holds is
// convex.
bool DecidedCells::Held(const FigureReach& figure, int64_t column, int64_t row) const {
  const double left = area_.left + static_cast<double>(column) * cellSize_;
  const double top = area_.top + static_cast<double>(row) * cellSize_;
  const double right = left + cellSize_, bottom = top + cellSize_;
  return figure.Holds({left, top}) && figure.Holds({right, top}) &&
         figure.Holds({left, bottom}) && figure.Holds({right, bottom});
}

// Along a row the held cells are one run, as the held part is convex, and
// its ends move little from row to row: they are walked from the row
// above's. When the row above held none, or none of the same columns, the
// run is found by halving from the middle of the figure's bounds, which
// every figure whose held part is known but a polygon is symmetric about
// (a convex polygon's cells missed this way are only left unmarked).
DecidedCells::CellSpan DecidedCells::HeldInRow(const FigureReach& figure, int64_t row,
                                               CellSpan columns, int64_t middle,
                                               CellSpan above) const {
  auto held = [&](int64_t column) { return Held(figure, column, row); };
  int64_t first = above.first;
  if (above.first <= above.last) {
    if (held(first)) {
      while (first > columns.first && held(first - 1)) --first;
    } else {
      while (first <= above.last && !held(first)) ++first;
    }
  }
  if (first > above.last) {
    if (!held(middle)) return {};
    int64_t unheld = columns.first - 1;
    first = middle;
    while (first - unheld > 1) {
      const int64_t halfway = unheld + (first - unheld) / 2;
      (held(halfway) ? first : unheld) = halfway;
    }
  }
  int64_t last = std::max(above.last, first);
  if (held(last)) {
    while (last < columns.last && held(last + 1)) ++last;
  } else {
    while (!held(last)) --last;
  }
  return {first, last};
}

void DecidedCells::MarkHeldBy(const FigureReach& figure, const PlaneBox& bounds) {
  if (!figure.HoldsAnything()) return;
  const CellSpan columns = Within(bounds.left, bounds.right, area_.left, columns_);
  const CellSpan rows = Within(bounds.top, bounds.bottom, area_.top, rows_);
  if (columns.first > columns.last) return;
  const int64_t middle = Touching((bounds.left + bounds.right) / 2, 0, area_.left, columns_).first;
  if (middle < columns.first || middle > columns.last) return;
  CellSpan run;
  for (int64_t row = rows.first; row <= rows.last; ++row) {
    run = HeldInRow(figure, row, columns, middle, run);
    if (run.first <= run.last) Mark(row, run);
  }
}

void DecidedCells::Mark(int64_t row, CellSpan columns) {
  uint64_t* words = marked_.data() + static_cast<size_t>(row) * wordsPerRow_;
  ForEachWord(columns.first, columns.last, [words](int64_t word, uint64_t bits) {
    words[word] |= bits;
    return true;
  });
}

bool DecidedCells::AllMarked(int64_t row, CellSpan columns) const {
  const uint64_t* words = marked_.data() + static_cast<size_t>(row) * wordsPerRow_;
  return ForEachWord(columns.first, columns.last, [words](int64_t word, uint64_t bits) {
    return (words[word] & bits) == bits;
  });
}

bool DecidedCells::Cover(const PlaneBox& box) const {
  // Beyond the grid nothing is marked.
  if (box.left < area_.left || box.top < area_.top ||
      box.right >= area_.left + static_cast<double>(columns_) * cellSize_ ||
      box.bottom >= area_.top + static_cast<double>(rows_) * cellSize_) {
    return false;
  }
  const CellSpan columns = Touching(box.left, box.right, area_.left, columns_);
  const CellSpan rows = Touching(box.top, box.bottom, area_.top, rows_);
  for (int64_t row = rows.first; row <= rows.last; ++row) {
    if (!AllMarked(row, columns)) return false;
  }
  return true;
}

}  // namespace morvane
