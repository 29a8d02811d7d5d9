// Edit mode's switch and its two editing modes: entering and leaving edit
// mode with the tools and bands each mode offers, switching between
// graphical and numerical editing, and loading the current object into the
// editor of the mode that is on.
#pragma once

#include <cstdint>

namespace morvane {

class CommandBar;
class MainWin;

// Starts editing at the first object; with no objects it warns instead.
void EnterEditMode(MainWin& win);
// Back to drawing: pending numerical values are applied first.
void LeaveEditMode(MainWin& win);
// Back to drawing without applying anything (the last object was deleted).
void EndEditMode(MainWin& win);
// Graphical editing, as "ModeSwap" shows by offering numerical editing.
bool InGraphicalEditing(const CommandBar& bar);
// Switches between graphical and numerical editing; pending values are
// applied, not lost, on the way back to graphical editing.
void SwapEditingMode(MainWin& win);

// Loads the edit session's current object into the editor: its number in
// the object box and, in graphical editing, its type and method on the
// tools and its edit marker; in numerical editing its values in the frame.
void ShowCurrentObject(MainWin& win);
// Writes the numerical editor's pending values into the current object;
// nothing unless there are some.
void ApplyNumericalEdits(MainWin& win);
// Applies pending values, then makes the object at index (from 1) current.
void GoToObject(MainWin& win, int16_t index);
// Makes the object a number typed into the object box stands for current.
void JumpToObject(MainWin& win, double number);

}  // namespace morvane
