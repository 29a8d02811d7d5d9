// FigureRows: one figure's pixels row by row, top to bottom, so that a
// composition can sweep many figures without holding any whole region.
#pragma once

#include <cstdint>
#include <vector>

namespace morvane {

// The pixels left..right-1 of one row.
struct Span {
  int32_t left = 0;
  int32_t right = 0;
  bool operator==(const Span&) const = default;
};

// Rows top..bottom-1.
struct RowRange {
  int32_t top = 0;
  int32_t bottom = 0;
};

class FigureRows {
 public:
  explicit FigureRows(RowRange rows) : top_(rows.top), bottom_(rows.bottom) {}
  virtual ~FigureRows() = default;

  // Rows top..bottom-1 may hold pixels; none outside them do.
  int32_t Top() const { return top_; }
  int32_t Bottom() const { return bottom_; }

  // Moves to row y, within Top()..Bottom()-1 and never upwards, and returns
  // the row where the spans may change next (at most Bottom()): Spans()
  // holds for every row from y up to it.
  virtual int32_t MoveTo(int32_t y) = 0;
  // The current row's spans, sorted, apart and not touching.
  const std::vector<Span>& Spans() const { return spans_; }

 protected:
  std::vector<Span> spans_;

 private:
  int32_t top_;
  int32_t bottom_;
};

// A rectangle's rows: one span from top to bottom.
class RectangleRows : public FigureRows {
 public:
  // The pixels x1..x2-1, y1..y2-1, corners in any order.
  RectangleRows(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  static RowRange RowsOf(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  int32_t MoveTo(int32_t y) override;
};

}  // namespace morvane
