/*
 * Paints the document into the drawing area's persistent image: Redraw composes the objects
 * through the area's composed shape and passes the result to PaintShape, which clears the image,
 * then fills, frames or clips to the shape, and finally adds grid dots.
 */
#include "display/redraw.h"


namespace morvane {

void DrawGridDots(DrawingArea& area, int16_t SnapSpacing, Colour GridColour) {
  // A spacing of 0 would never advance the loops.
  if (SnapSpacing < 1) return;
  for (int x = 0; x <= area.InnerWidth; x += SnapSpacing) {
    for (int y = 0; y <= area.InnerHeight; y += SnapSpacing) {
      area.PersistentImage.SetPixel(x, y, GridColour);
    }
  }
}

void PaintShape(const Region& shape, const DisplayPreferences& preferences, DrawingArea& area) {
  area.ClearImage();
  if (preferences.PreviewClipped) {
    // In clipped preview the shape is not painted; it becomes the window's region instead.
    area.WindowRegion = shape;
  } else if (preferences.FilledShapes) {
    area.PersistentImage.FillRegion(shape, preferences.ShapeColour);
  } else {
    area.PersistentImage.FrameRegion(shape, preferences.ShapeColour);
  }
  // Dots come last so they lie over the shape.
  if (preferences.GridOn) DrawGridDots(area, preferences.SnapSpacing, preferences.GridColour);
}

void Redraw(const DrawingObjectList& objects, const DisplayPreferences& preferences,
            DrawingArea& area, bool& ResizeLock) {
  // Restored however the call ends: a shape too large to hold throws.
  struct LockHeld {
    bool& lock;
    const bool before;
    ~LockHeld() { lock = before; }
  } held{ResizeLock, ResizeLock};
  // Set only after held has saved the previous value, which its destructor restores.
  ResizeLock = true;
  PaintShape(area.ComposedShape.Compose(objects), preferences, area);
}

}  // namespace morvane
