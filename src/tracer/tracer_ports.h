// TracerHost and TraceCanvas: what the tracing engine asks of the tracer
// window (and through it of the main window), and where it draws the edges.
#pragma once

#include <cstdint>
#include <string_view>

#include "display/raster.h"
#include "tracer/grid_point.h"

namespace morvane {

// How far reading the picture into the grid has come, counted in columns
// from column 0 to the area's right edge.
struct ReadingProgress {
  int done = 0;   // the column just read
  int total = 0;  // the area's right edge; an area at the left edge has nothing to count
  // Whole percent, rounded down; 100 when there is nothing to count.
  int Percent() const;
  bool operator==(const ReadingProgress&) const = default;
};

// Whether rectangle fill goes on after a rectangle.
enum class FillNext { Continue, Stop };

class TracerHost {
 public:
  virtual ~TracerHost() = default;
  virtual void SetStatusText(std::string_view text) = 0;
  // Reading the picture has come this far; given once for each percent
  // reached. The window shows ReadingProgressText(progress).
  virtual void ShowReadingProgress(const ReadingProgress& progress) = 0;
  virtual void SetToolEnabled(std::string_view key, bool enabled) = 0;
  // Gives the tool the toolbar's highlight.
  virtual void HighlightTool(std::string_view key) = 0;
  // The main window's LineColour.
  virtual Colour LineColour() = 0;
  // The main window appends one Rectangle; right and bottom are exclusive.
  // Stop ends the fill there, as no later rectangle could be taken.
  virtual FillNext AddRectFillRectangle(int16_t left, int16_t top, int16_t right, int16_t bottom) = 0;
  // After the last rectangle: the main window redraws and enables "Undo".
  virtual void RectangleFillFinished() = 0;
};

// The edges drawn over the picture box's picture.
class TraceCanvas {
 public:
  virtual ~TraceCanvas() = default;
  virtual void DrawEdge(GridPoint from, GridPoint to, Colour colour) = 0;
  // The outline of the cells from topLeft to bottomRight, both included.
  virtual void DrawBoxOutline(GridPoint topLeft, GridPoint bottomRight, Colour colour) = 0;
  virtual void ClearEdges() = 0;
};

}  // namespace morvane
