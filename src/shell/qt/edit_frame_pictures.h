// The numerical editor's picture buttons, drawn in code: a face showing the
// button's state with the glyph of its object type or combine method.
#pragma once

#include <QPixmap>

#include "editing/edit_frame_controls.h"

namespace morvane {

// Type button index (0 Rectangle, 1 Polygon, 2 Rounded Rectangle, 3 Ellipse).
QPixmap TypeButtonImage(int index, ButtonState state);
// Combine button index (0 AND, 1 OR, 2 XOR, 3 NOT).
QPixmap CombineButtonImage(int index, ButtonState state);

}  // namespace morvane
