/*
 * Repaints the drawing area from the document's objects, then clears the overlay figures of the
 * tools and the editor and notifies the view. These steps run in that order whether or not the
 * drawing succeeded.
 */
#include "shell/area_painter.h"

#include <new>
#include <string>

#include "display/redraw.h"
#include "shell/show_warning.h"

namespace morvane {

AreaPainter::AreaPainter(const ShapeDocument& document, const DisplayPreferences& display,
                         DrawingArea& area, DrawingTools& tools, GraphicalEditor& editor,
                         MainWinView& view, UserDialogs& dialogs)
    : document_(document),
      display_(display),
      area_(area),
      tools_(tools),
      editor_(editor),
      view_(view),
      dialogs_(dialogs) {}

void AreaPainter::Redraw() {
  try {
    morvane::Redraw(document_.DrawingObjects, display_, area_, resizeLock_);
  } catch (const RegionTooLarge& tooLarge) {
    // The old picture would pass for this shape; the user can still undo.
    area_.ClearImage();
    ShowWarning(dialogs_, ShapeBeyondRegionLimit(tooLarge));
  } catch (const std::bad_alloc&) {
    area_.ClearImage();
    ShowWarning(dialogs_, kShapeTooLargeToDraw);
  }
  // This runs after a successful draw and after either caught failure, so the overlays never
  // outlive the image under them.
  tools_.ClearGestureLayer();
  editor_.ClearFigures();
  view_.DrawingAreaChanged();
}

void AreaPainter::DocumentChanged(DocumentChange change) {
  // A change reported as Unsaved or Saved skips the repaint; every other change redraws.
  if (change == DocumentChange::Unsaved || change == DocumentChange::Saved) return;
  Redraw();
}

}  // namespace morvane
