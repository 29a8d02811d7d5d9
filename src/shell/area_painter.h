// AreaPainter: composes the document and paints it onto the drawing area
// from scratch, and tells the view. A shape beyond what a region holds, or
// beyond the memory left, leaves an empty image and a warning: the user can
// still undo.
#pragma once

#include <string>
#include <string_view>

#include "display/display_preferences.h"
#include "display/drawing_area.h"
#include "display/region.h"
#include "document/shape_document.h"
#include "editing/drawing_tools.h"
#include "editing/drawing_tools_ports.h"
#include "editing/graphical_editor.h"
#include "ports/user_dialogs.h"
#include "shell/main_win_view.h"

namespace morvane {

inline constexpr std::string_view kShapeTooLargeToDraw =
    "There is not enough memory to draw this shape. Undo the last change or remove objects.";

// What the editor says of a shape with more rectangles than a region holds:
// the limit, and what the user can do.
inline std::string ShapeBeyondRegionLimit(const RegionTooLarge& tooLarge) {
  return std::string(tooLarge.what()) + " Undo the last change or remove objects.";
}

class AreaPainter : public AreaRepaint {
 public:
  // The drawing tools and the graphical editor lose their figures over the
  // image at each repaint.
  AreaPainter(const ShapeDocument& document, const DisplayPreferences& display, DrawingArea& area,
              DrawingTools& tools, GraphicalEditor& editor, MainWinView& view,
              UserDialogs& dialogs);

  void Redraw() override;
  // Repaints after a change to the objects; one to Saved alone shows nothing.
  void DocumentChanged(DocumentChange change);
  // While locked (during start-up) a resize of the drawing area does not redraw.
  bool ResizeLocked() const { return resizeLock_; }
  void LockResize(bool locked) { resizeLock_ = locked; }

 private:
  const ShapeDocument& document_;
  const DisplayPreferences& display_;
  DrawingArea& area_;
  DrawingTools& tools_;
  GraphicalEditor& editor_;
  MainWinView& view_;
  UserDialogs& dialogs_;
  bool resizeLock_ = false;
};

}  // namespace morvane
