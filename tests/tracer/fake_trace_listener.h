// A trace listener that records every step (the status texts as the
// tracer shows them), and pictures and grids written as text for the
// tracer's tests.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/raster.h"
#include "tracer/trace_grid.h"
#include "tracer_window/tracer_texts.h"

namespace morvane::testing {

struct TracedRectangle {
  int16_t left, top, right, bottom;
  bool operator==(const TracedRectangle&) const = default;
};

class FakeTraceListener : public TraceStatus {
 public:
  std::vector<std::string> statusTexts;
  std::vector<ReadingProgress> readingProgress;
  std::vector<WalkAttempt> walks;
  std::optional<bool> shapeChoicesOffered;  // the last offer; none yet
  bool tryAgainOffered = false;
  int noShapeLeft = 0;
  std::vector<TracedRectangle> rectangles;
  int rectangleFillsFinished = 0;
  std::vector<std::pair<GridPoint, GridPoint>> edges;
  int edgeClears = 0;
  int stepsBetween = 0;
  std::function<void()> onBetweenSteps;  // a window's events, run there

  void ReadingProgressed(const ReadingProgress& progress) override {
    readingProgress.push_back(progress);
    TraceStatus::ReadingProgressed(progress);
  }
  void WalkStarting(const WalkAttempt& attempt) override {
    walks.push_back(attempt);
    TraceStatus::WalkStarting(attempt);
  }
  void NoShapeLeft() override {
    ++noShapeLeft;
    TraceStatus::NoShapeLeft();
  }
  void EdgeTraced(GridPoint from, GridPoint to) override { edges.emplace_back(from, to); }
  void EdgesCleared() override {
    edges.clear();
    ++edgeClears;
  }
  void ShapeChoicesOffered(bool offered) override { shapeChoicesOffered = offered; }
  void TryAgainOffered(bool offered) override { tryAgainOffered = offered; }
  // Rectangles past this many stop the fill.
  size_t rectanglesTaken = SIZE_MAX;
  FillNext RectangleFound(GridPoint topLeft, GridPoint end) override {
    rectangles.push_back({topLeft.X, topLeft.Y, end.X, end.Y});
    return rectangles.size() < rectanglesTaken ? FillNext::Continue : FillNext::Stop;
  }
  void RectangleFillFinished() override { ++rectangleFillsFinished; }
  void BetweenSteps() override {
    ++stepsBetween;
    if (onBetweenSteps) onBetweenSteps();
  }

 protected:
  void ShowStatus(std::string_view text) override { statusTexts.emplace_back(text); }
};

inline constexpr Colour kInk = 0x000000;
inline constexpr Colour kPaper = 0xFFFFFF;

// Rows of text, '#' ink and anything else paper.
inline Raster PictureOf(const std::vector<std::string>& rows) {
  const int width = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  Raster picture(width, static_cast<int>(rows.size()), kPaper);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < width; ++x) {
      if (rows[y][x] == '#') picture.SetPixel(x, y, kInk);
    }
  }
  return picture;
}

// The area's solid cells as rows of '#' and '.'.
inline std::vector<std::string> SolidRows(const TraceGrid& grid) {
  const TraceArea& area = grid.Area();
  std::vector<std::string> rows;
  for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
    std::string row;
    for (int x = area.AreaLeft; x <= area.AreaRight; ++x) {
      row += grid.Solid({static_cast<int16_t>(x), static_cast<int16_t>(y)}) ? '#' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace morvane::testing
