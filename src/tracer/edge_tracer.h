// EdgeTracer: the tracer window's engine: the traced area and grid, reading
// the picture into the grid, and the attempt state of the shape being traced.
#pragma once

#include <string>
#include <vector>

#include "display/raster.h"
#include "document/drawing_object.h"
#include "ports/event_pump.h"
#include "tracer/edge_resolution.h"
#include "tracer/trace_grid.h"
#include "tracer/tracer_ports.h"

namespace morvane {

enum class TraceMethod { RectFill, New, Original };
// The caption of the "Transparent" tool: which role the chosen colour plays.
enum class ColourSwitch { Transparent, Solid };

class EdgeTracer {
 public:
  EdgeTracer(TracerHost& host, TraceCanvas& canvas, EventPump& events);
  EdgeTracer(const EdgeTracer&) = delete;
  EdgeTracer& operator=(const EdgeTracer&) = delete;

  // The window's options.
  TraceMethod Method = TraceMethod::New;
  bool AutoTry = true;

  const TraceGrid& Grid() const { return grid_; }
  const TraceArea& Area() const { return grid_.Area(); }

  // The area becomes the whole picture box (its inner size in pixels, the
  // two extra columns and rows included); both grids are re-created.
  void SetWholeArea(int pictureBoxWidth, int pictureBoxHeight);
  // The area from the dragged-out preview rectangle, within the picture box.
  void SetAreaFromPreview(double left, double top, double width, double height);

  // Fills Solid from the picture box's image by the chosen colour and the
  // switch, then clears the marks and, unless the method is rectangle fill,
  // resolves the edges.
  void ReadBitmapIntoGrid(const Raster& pictureBox, Colour chosenColour, ColourSwitch colourSwitch);
  void ResolveEdges();
  void SaveGrid() { grid_.SaveGrid(); }
  void RestoreGrid() { grid_.RestoreGrid(); }
  void ClearMarks() { grid_.ClearMarks(); }

 private:
  void SetArea(const TraceArea& area);
  void ShowReadingProgress(int column, std::string& shownText);

  TracerHost& host_;
  TraceCanvas& canvas_;
  EventPump& events_;
  TraceGrid grid_;
  int pictureBoxWidth_ = 0;
  int pictureBoxHeight_ = 0;
};

}  // namespace morvane
