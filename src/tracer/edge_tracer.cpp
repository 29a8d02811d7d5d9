#include "tracer/edge_tracer.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "editing/drawing_geometry.h"

namespace morvane {
namespace {

// Every cell and every exclusive corner (a cell + 1) stays a 16-bit value.
constexpr int kLastCell = 32766;
constexpr uint8_t kUnmarkedNonSolid =
    static_cast<uint8_t>(~(TraceGrid::kSolid | TraceGrid::kInterior | TraceGrid::kAdded));

int16_t ClampCell(int value) { return static_cast<int16_t>(std::clamp(value, -1, kLastCell)); }

// readRow(y, imageLeft, matches) for each row y of the area, top to bottom,
// with the matches (1 where the pixel has the colour) of the columns from
// imageLeft that lie in the image too: none in rows beyond it. Along the
// rows, as both the picture and the cells lie in memory (several times
// faster than down the columns).
template <typename ReadRow>
void MatchAreaRows(const TraceArea& area, const PictureBoxImage& pictureBox, Colour colour, ReadRow readRow) {
  // Cells beyond the image have no pixel to match: never solid.
  const int imageLeft = std::max<int>(area.AreaLeft, 0);
  const int imageRight = std::min<int>(area.AreaRight, pictureBox.Width() - 1);
  const PictureBoxImage::Matcher matcher = pictureBox.MatcherFor(colour);
  std::vector<uint8_t> matches(static_cast<size_t>(std::max(0, imageRight - imageLeft + 1)));
  const std::span<const uint8_t> none;
  for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
    if (y < 0 || y >= pictureBox.Height() || matches.empty()) {
      readRow(y, imageLeft, none);
      continue;
    }
    matcher.MatchRow(y, imageLeft, imageRight + 1, matches.data());
    readRow(y, imageLeft, std::span<const uint8_t>(matches));
  }
}

}  // namespace

EdgeTracer::EdgeTracer(TraceListener& listener) : listener_(listener) {}

void EdgeTracer::SetArea(const TraceArea& area) {
  grid_.SetArea(area);
  exactOutlines_.Clear();
  ++gridGeneration_;
  // The possibles of the current shape stay findable in the new grid.
  for (const PossibleEntry& entry : possibles_) {
    const GridPoint cell{entry.X, entry.Y};
    if (grid_.Contains(cell)) grid_.MarkPossible(cell, entry.Active);
  }
}

void EdgeTracer::SetWholeArea(int pictureBoxWidth, int pictureBoxHeight) {
  pictureBoxWidth_ = std::max(0, pictureBoxWidth);
  pictureBoxHeight_ = std::max(0, pictureBoxHeight);
  SetArea({0, 0, ClampCell(pictureBoxWidth_ - 1), ClampCell(pictureBoxHeight_ - 1)});
}

void EdgeTracer::SetAreaFromPreview(double left, double top, double width, double height) {
  // The drag keeps the preview inside the picture box; the bounds make sure.
  const int areaLeft = std::max<int>(0, RoundToInt16(left));
  const int areaTop = std::max<int>(0, RoundToInt16(top));
  const int areaRight = std::min<int>(RoundToInt16(left + width - 1), pictureBoxWidth_ - 1);
  const int areaBottom = std::min<int>(RoundToInt16(top + height - 1), pictureBoxHeight_ - 1);
  SetArea({ClampCell(areaLeft), ClampCell(areaTop), ClampCell(areaRight), ClampCell(areaBottom)});
}

// The share of the columns up to the area's right edge, counted from column
// 0, each percent once: the same percent again would change nothing shown.
void EdgeTracer::ReportReadingProgress() {
  const TraceArea& area = grid_.Area();
  std::optional<int> shownPercent;
  for (int column = area.AreaLeft; column <= area.AreaRight; ++column) {
    const ReadingProgress progress{column, area.AreaRight};
    if (progress.Percent() == shownPercent) continue;
    shownPercent = progress.Percent();
    listener_.ReadingProgressed(progress);
  }
}

void EdgeTracer::ReadBitmapIntoGrid(const PictureBoxImage& pictureBox, Colour chosenColour,
                                    ColourSwitch colourSwitch) {
  const uint8_t solidWhenChosen = colourSwitch == ColourSwitch::Solid ? 1 : 0;
  if (Method == TraceMethod::Exact) {
    ReadExactCells(pictureBox, chosenColour, solidWhenChosen);
  } else {
    exactOutlines_.Clear();
    ReadByteGrid(pictureBox, chosenColour, solidWhenChosen);
  }
  // Nothing repaints while the picture is read, so the column-by-column
  // progress can be given once the cells are in.
  ReportReadingProgress();
  if (Method == TraceMethod::New || Method == TraceMethod::Original) ResolveEdges();
}

void EdgeTracer::ReadByteGrid(const PictureBoxImage& pictureBox, Colour chosenColour, uint8_t solidWhenChosen) {
  const TraceArea& area = grid_.Area();
  const size_t stride = grid_.RowStride();
  uint8_t* cells = grid_.BeginWholeGridChange();
  MatchAreaRows(area, pictureBox, chosenColour, [&](int y, int imageLeft, std::span<const uint8_t> matches) {
    uint8_t* row = cells + static_cast<size_t>(y - area.AreaTop) * stride;
    // The marks are cleared as the cells are read.
    for (size_t x = 0; x < static_cast<size_t>(area.Width()); ++x) row[x] &= kUnmarkedNonSolid;
    uint8_t* imageCells = row + (imageLeft - area.AreaLeft);
    for (size_t x = 0; x < matches.size(); ++x) {
      imageCells[x] |= static_cast<uint8_t>((matches[x] ^ solidWhenChosen ^ 1) * TraceGrid::kSolid);
    }
  });
}

// The exact method walks cells of its own, a bit each: the byte grid is
// left as it is.
void EdgeTracer::ReadExactCells(const PictureBoxImage& pictureBox, Colour chosenColour, uint8_t solidWhenChosen) {
  ExactCells& cells = exactOutlines_.Begin(grid_.Area());
  MatchAreaRows(grid_.Area(), pictureBox, chosenColour, [&](int y, int imageLeft, std::span<const uint8_t> matches) {
    cells.ReadRow(y, imageLeft, matches.data(), matches.size(), solidWhenChosen);
  });
}

void EdgeTracer::ResolveEdges() {
  listener_.ResolvingEdges();
  morvane::ResolveEdges(grid_, Method == TraceMethod::Original ? EdgeAlgorithm::Original : EdgeAlgorithm::New);
}

}  // namespace morvane
