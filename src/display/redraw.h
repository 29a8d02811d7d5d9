// Redraw: composes the document and paints it, with the grid dots, into the
// drawing area's persistent image.
#pragma once

#include "display/display_preferences.h"
#include "display/drawing_area.h"
#include "document/drawing_object.h"

namespace morvane {

// Paints from scratch, the shape composed again unless only objects were
// appended since the last redraw of the area. ResizeLock is held while it runs and restored to the
// value it had, so a resize during start-up stays locked. Throws, the image
// untouched, RegionTooLarge past the rectangles a region holds and
// std::bad_alloc when memory runs out.
void Redraw(const DrawingObjectList& objects, const DisplayPreferences& preferences,
            DrawingArea& area, bool& ResizeLock);

// Paints an already composed shape: filled, outlined, or (in clipped
// preview) handed to the area's window; then the grid dots.
void PaintShape(const Region& shape, const DisplayPreferences& preferences, DrawingArea& area);

// A dot of GridColour at every multiple of SnapSpacing up to the area's
// inner size, columns first; nothing when the spacing is below 1.
void DrawGridDots(DrawingArea& area, int16_t SnapSpacing, Colour GridColour);

}  // namespace morvane
