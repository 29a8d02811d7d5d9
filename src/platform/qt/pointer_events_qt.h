// Qt's mouse buttons, keyboard modifiers and mouse events as the core's
// pointer events, for every view that hands the mouse to the core.
#pragma once

#include <QMouseEvent>

#include "editing/pointer_event.h"

namespace morvane {

// Qt's keyboard modifiers as the editor's.
KeyModifiers KeyModifiersOf(Qt::KeyboardModifiers modifiers);
// A Qt mouse button as the editor's; None for the others.
MouseButton ButtonOf(Qt::MouseButton button);
// The event at whole pixels of its widget, with the button given.
PointerEvent PointerEventOf(const QMouseEvent& event, MouseButton button);

}  // namespace morvane
