// A TracerHost and TraceCanvas that record every call, and pictures and
// grids written as text for the tracer's tests.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "display/raster.h"
#include "tracer/trace_grid.h"
#include "tracer/tracer_ports.h"
#include "tracer/tracer_texts.h"

namespace morvane::testing {

// Mirrors the four int16_t arguments of AddRectFillRectangle; the defaulted == lets whole vectors
// of them be compared in one EXPECT_EQ.
struct TracedRectangle {
  int16_t left, top, right, bottom;
  bool operator==(const TracedRectangle&) const = default;
};

// One object serves as both host and canvas, so the same fake can be handed to code needing
// either.
class FakeTracerHost : public TracerHost, public TraceCanvas {
 public:
  std::vector<std::string> statusTexts;
  std::vector<ReadingProgress> readingProgress;
  // std::less<> is transparent, so Enabled can look up a string_view key without building a
  // std::string.
  std::map<std::string, bool, std::less<>> toolEnabled;
  std::vector<std::string> highlighted;
  Colour lineColour = 0x0000FF;
  std::vector<TracedRectangle> rectangles;
  int rectangleFillsFinished = 0;
  std::vector<std::pair<GridPoint, GridPoint>> edges;
  std::vector<std::pair<GridPoint, GridPoint>> boxes;
  int edgeClears = 0;

  void SetStatusText(std::string_view text) override { statusTexts.emplace_back(text); }
  // Shown on the status bar as the tracer window shows it.
  void ShowReadingProgress(const ReadingProgress& progress) override {
    readingProgress.push_back(progress);
    // Progress goes into both lists, so status-text checks see reading progress in order with the
    // other texts.
    statusTexts.push_back(ReadingProgressText(progress));
  }
  // A later setting for the same key replaces the earlier one.
  void SetToolEnabled(std::string_view key, bool enabled) override { toolEnabled[std::string(key)] = enabled; }
  void HighlightTool(std::string_view key) override { highlighted.emplace_back(key); }
  Colour LineColour() override { return lineColour; }
  // Rectangles past this many stop the fill.
  size_t rectanglesTaken = SIZE_MAX;
  // Returns Stop on the call that reaches rectanglesTaken: with 2, the first rectangle gets
  // Continue (1 < 2) and the second Stop.
  FillNext AddRectFillRectangle(int16_t left, int16_t top, int16_t right, int16_t bottom) override {
    rectangles.push_back({left, top, right, bottom});
    return rectangles.size() < rectanglesTaken ? FillNext::Continue : FillNext::Stop;
  }
  void RectangleFillFinished() override { ++rectangleFillsFinished; }
  void DrawEdge(GridPoint from, GridPoint to, Colour) override { edges.emplace_back(from, to); }
  void DrawBoxOutline(GridPoint topLeft, GridPoint bottomRight, Colour) override {
    boxes.emplace_back(topLeft, bottomRight);
  }
  void ClearEdges() override {
    edges.clear();
    ++edgeClears;
  }
  // Keys never set count as disabled.
  bool Enabled(std::string_view key) const {
    auto found = toolEnabled.find(key);
    return found != toolEnabled.end() && found->second;
  }
};

inline constexpr Colour kInk = 0x000000;
inline constexpr Colour kPaper = 0xFFFFFF;

// Rows of text, '#' ink and anything else paper.
inline Raster PictureOf(const std::vector<std::string>& rows) {
  // Width comes from the first row; no rows give a 0 x 0 picture.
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
  // Area bounds are inclusive, one string per row from top to bottom.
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
