// EdgeTracer: the tracing engine: the traced area and grid, reading the
// picture into the grid, and the attempt state of the shape being traced.
// It reports each step to its listener and knows nothing of windows.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "display/raster.h"
#include "document/drawing_object.h"
#include "tracer/edge_resolution.h"
#include "tracer/exact_outlines.h"
#include "tracer/picture_box_image.h"
#include "tracer/trace_grid.h"
#include "tracer/trace_listener.h"

namespace morvane {

// Exact: every boundary loop of the solid cells as it is, without edge
// resolution or attempts.
enum class TraceMethod { RectFill, New, Original, Exact };
// The caption of the "Transparent" tool: which role the chosen colour plays.
enum class ColourSwitch { Transparent, Solid };

// A branch cell met while tracing the current shape. Active: at this cell
// the branch that would be taken first is left out.
struct PossibleEntry {
  int16_t X = 0;
  int16_t Y = 0;
  bool Active = false;
  bool operator==(const PossibleEntry&) const = default;
};

// Which possibles FindPossible looks for.
enum class PossibleMatch { Any, ActiveOnly };

class EdgeTracer {
 public:
  explicit EdgeTracer(TraceListener& listener);
  EdgeTracer(const EdgeTracer&) = delete;
  EdgeTracer& operator=(const EdgeTracer&) = delete;

  // The options.
  TraceMethod Method = TraceMethod::New;
  bool AutoTry = true;

  // The vertices of the current shape in walking order; the hand-over to
  // the document moves them out (TakePolyPoints).
  std::vector<PolyPoint> PolyPoints;
  std::vector<PolyPoint> TakePolyPoints() { return std::exchange(PolyPoints, {}); }
  // The combine method PolyPoints go to the shape with: the one chosen,
  // except that an exact trace's hole is cut out of the blob around it.
  CombineMethod HandOverMethod(CombineMethod chosen) const {
    return currentOutline_ == OutlineKind::Hole ? CombineMethod::Xor : chosen;
  }

  const TraceGrid& Grid() const { return grid_; }
  // Bytes held for cells: the grid's and the exact method's.
  size_t CellMemoryUsed() const { return grid_.MemoryUsed() + exactOutlines_.MemoryUsed(); }
  const TraceArea& Area() const { return grid_.Area(); }
  const std::vector<PossibleEntry>& Possibles() const { return possibles_; }
  int RetryCount() const { return retryCount_; }
  bool RetryWanted() const { return retryWanted_; }
  bool NoMoreEdges() const { return noMoreEdges_; }
  // Whether another attempt at the current shape is offered; only tracing
  // and loading change it.
  bool TryAgainEnabled() const { return tryAgainEnabled_; }

  // The area becomes the whole picture box (its inner size in pixels, the
  // two extra columns and rows included); both grids are re-created. Also
  // safe from a window event let run in the middle of tracing: the walk or
  // fill in progress then ends, as its cells are gone.
  void SetWholeArea(int pictureBoxWidth, int pictureBoxHeight);
  // The area from the dragged-out preview rectangle, within the picture box.
  void SetAreaFromPreview(double left, double top, double width, double height);

  // Fills Solid from the picture box's image by the chosen colour and the
  // switch, clearing the marks, then, for the new and original methods,
  // resolves the edges. The exact method reads into cells of its own.
  void ReadBitmapIntoGrid(const PictureBoxImage& pictureBox, Colour chosenColour, ColourSwitch colourSwitch);
  void ResolveEdges();
  void SaveGrid() { grid_.SaveGrid(); }
  void RestoreGrid() { grid_.RestoreGrid(); }

  // A picture was loaded: no attempts, no possibles, edges to trace again,
  // no further attempt offered.
  void ResetAttempts();
  // Reads the picture box, saves the grid, then fills rectangles or traces
  // the first shape (retrying while Auto Try Again wants it).
  void StartTracing(const PictureBoxImage& pictureBox, Colour chosenColour, ColourSwitch colourSwitch);
  // Traces the first remaining shape into PolyPoints, or finds none.
  void TraceNextShape();
  // One more attempt at the current shape from its saved grid, with the most
  // recently found possibles active.
  void RetryTrace();
  // Entry K (from 1) becomes active exactly when K >= threshold.
  void ActivatePossibles(int threshold);
  // After "Add" or "Skip": the next shape.
  void MoveToNextShape();
  // "Add All": hands over each shape (readTracedEdges takes PolyPoints) and
  // moves on, until no edges are left; a start that found nothing still
  // hands over one empty polygon.
  void AddAll(const std::function<void()>& readTracedEdges);
  // Whether p is among the possibles, or among the active ones.
  bool FindPossible(GridPoint p, PossibleMatch match) const;
  // Covers every solid cell with rectangles, each handed to the listener.
  void RectangleFill();

 private:
  void SetArea(const TraceArea& area);
  // ReadBitmapIntoGrid's two destinations; solidWhenChosen is 0 or 1.
  void ReadByteGrid(const PictureBoxImage& pictureBox, Colour chosenColour, uint8_t solidWhenChosen);
  void ReadExactCells(const PictureBoxImage& pictureBox, Colour chosenColour, uint8_t solidWhenChosen);
  void ReportReadingProgress();
  GridPoint NoCell() const { return {grid_.Area().AreaRight, grid_.Area().AreaBottom}; }
  void AnnounceWalk();
  // The exact method's TraceNextShape: the next boundary loop.
  void TraceNextExactOutline();
  // The walk from the cleared first cell; returns the cell where it ended.
  GridPoint WalkOutline(GridPoint p);
  // The staircase after a run of count cells; returns the last cell consumed.
  GridPoint WalkStaircase(GridPoint p, GridPoint step, GridPoint side, int count, GridPoint mark);
  void AddTracePoint(GridPoint p);
  void AddPossible(GridPoint p);
  void EmptyPossibles();
  void FinishWithNoMoreEdges();
  void OfferAnotherAttempt();
  void RetryWhileWanted();
  // The state the current shape's attempts start from (SaveGrid).
  void SaveAttemptStart();
  void SetTryAgainEnabled(bool enabled);

  TraceListener& listener_;
  TraceGrid grid_;
  int pictureBoxWidth_ = 0;
  int pictureBoxHeight_ = 0;
  std::vector<PossibleEntry> possibles_;
  int retryCount_ = 0;
  bool retryWanted_ = false;
  bool noMoreEdges_ = false;
  bool tryAgainEnabled_ = false;
  ExactOutlines exactOutlines_;
  OutlineKind currentOutline_ = OutlineKind::Shape;
  // Counts the grids created, so that work resumed after the listener's
  // BetweenSteps can tell that its grid was replaced meanwhile.
  uint64_t gridGeneration_ = 0;
};

}  // namespace morvane
