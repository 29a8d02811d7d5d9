// The New, Undo and Redo commands on the shape document.
#pragma once

#include <string_view>

#include "document/document_host.h"
#include "document/shape_document.h"
#include "ports/user_dialogs.h"

namespace morvane {

inline constexpr std::string_view kUntitledCaption = "Untitled - Morvane";
inline constexpr std::string_view kProgramTitle = "Morvane";

enum class SaveFirstPrompt { Ask, DontAsk };

// Asks whether to save an unsaved shape first ("before" completes the
// question, e.g. "starting a new form"). True when the command may go on:
// No, or Yes with the shape saved (or nothing to lose).
bool ConfirmSaveFirst(ShapeDocument& document, DocumentHost& host, UserDialogs& dialogs,
                      std::string_view before);

// Empties the document, which then belongs to no file, and tells Replaced.
// Returns false when the user cancelled.
bool NewShape(ShapeDocument& document, DocumentHost& host, UserDialogs& dialogs,
              SaveFirstPrompt prompt);
// Move the last object between the shape and the redo list, and tell
// Undone or Redone; nothing happens when there is nothing to move.
void UndoLast(ShapeDocument& document);
void RedoLast(ShapeDocument& document);

}  // namespace morvane
