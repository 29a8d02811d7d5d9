#include "tracer/edge_tracer.h"

#include <algorithm>
#include <cmath>

#include "editing/drawing_geometry.h"
#include "support/number_text.h"
#include "tracer/tracer_texts.h"

namespace morvane {
namespace {

// Every cell and every exclusive corner (a cell + 1) stays a 16-bit value.
constexpr int kLastCell = 32766;
// Columns read together, so that the picture and the grid are read along
// their rows; the progress still follows column by column.
constexpr int kReadStripeColumns = 64;
constexpr Colour kRgbMask = 0xFFFFFF;

int16_t ClampCell(int value) { return static_cast<int16_t>(std::clamp(value, -1, kLastCell)); }

}  // namespace

EdgeTracer::EdgeTracer(TracerHost& host, TraceCanvas& canvas, EventPump& events)
    : host_(host), canvas_(canvas), events_(events) {}

void EdgeTracer::SetArea(const TraceArea& area) {
  grid_.SetArea(area);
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

void EdgeTracer::ShowReadingProgress(int column, std::string& shownText) {
  // The share of the columns up to the area's right edge, counted from
  // column 0. A one-column area at the left edge has no share: it is done.
  const int areaRight = grid_.Area().AreaRight;
  const double percent = areaRight > 0 ? std::floor(static_cast<double>(column) / areaRight * 100) : 100;
  std::string text(kReadingBitmapText);
  AppendInteger(text, static_cast<long long>(percent));
  text.append(kPercentDoneText);
  // The same text again would change nothing on the status bar.
  if (text == shownText) return;
  shownText = text;
  host_.SetStatusText(shownText);
}

void EdgeTracer::ReadBitmapIntoGrid(const Raster& pictureBox, Colour chosenColour,
                                    ColourSwitch colourSwitch) {
  const TraceArea area = grid_.Area();
  const Colour chosen = chosenColour & kRgbMask;
  const bool solidWhenChosen = colourSwitch == ColourSwitch::Solid;
  grid_.BeginWholeGridChange();
  std::string shownText;
  for (int stripeLeft = area.AreaLeft; stripeLeft <= area.AreaRight; stripeLeft += kReadStripeColumns) {
    const int stripeRight = std::min<int>(stripeLeft + kReadStripeColumns - 1, area.AreaRight);
    for (int y = area.AreaTop; y <= area.AreaBottom; ++y) {
      for (int x = stripeLeft; x <= stripeRight; ++x) {
        // Cells beyond the image have no pixel to match: never solid.
        const bool inImage = x >= 0 && y >= 0 && x < pictureBox.Width() && y < pictureBox.Height();
        const bool isChosen = inImage && (pictureBox.Pixel(x, y) & kRgbMask) == chosen;
        grid_.SetSolid({static_cast<int16_t>(x), static_cast<int16_t>(y)}, inImage && isChosen == solidWhenChosen);
      }
    }
    for (int x = stripeLeft; x <= stripeRight; ++x) ShowReadingProgress(x, shownText);
  }
  ClearMarks();
  if (Method != TraceMethod::RectFill) ResolveEdges();
}

void EdgeTracer::ResolveEdges() {
  host_.SetStatusText(kResolvingEdgesText);
  morvane::ResolveEdges(grid_, Method == TraceMethod::Original ? EdgeAlgorithm::Original : EdgeAlgorithm::New);
}

}  // namespace morvane
