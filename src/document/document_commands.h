// The New, Undo and Redo commands on the shape document.
#pragma once

#include <string_view>

#include "document/shape_document.h"
#include "document/shape_saver.h"
#include "ports/user_dialogs.h"
#include "ports/window_feedback.h"

namespace morvane {

inline constexpr std::string_view kUntitledCaption = "Untitled - Morvane";
inline constexpr std::string_view kProgramTitle = "Morvane";

// Asks whether to save an unsaved shape first ("before" completes the
// question, e.g. "starting a new form"). True when the command may go on:
// No, or Yes with the shape saved (or nothing to lose).
bool ConfirmSaveFirst(ShapeDocument& document, ShapeSaver& saver, UserDialogs& dialogs,
                      std::string_view before);

// Empties the document, which then belongs to no file, and tells Replaced.
void ClearToNewShape(ShapeDocument& document, WindowCaption& caption);
// The New command: ClearToNewShape once the user may lose the shape.
// Returns false when the user cancelled.
bool NewShape(ShapeDocument& document, WindowCaption& caption, ShapeSaver& saver,
              UserDialogs& dialogs);
// Move the last object between the shape and the redo list, and tell
// Undone or Redone; nothing happens when there is nothing to move.
void UndoLast(ShapeDocument& document);
void RedoLast(ShapeDocument& document);

}  // namespace morvane
