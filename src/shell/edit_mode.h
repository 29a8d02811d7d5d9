// Edit mode's switch: entering and leaving it, with the tools and bands each
// mode offers (as the command table says), and showing the current object.
#pragma once

namespace morvane {

class MainWin;

// Starts editing at the first object; with no objects it warns instead.
void EnterEditMode(MainWin& win);
// Back to drawing: the drawing tools and bands return. Also run when the
// last object is deleted in edit mode.
void LeaveEditMode(MainWin& win);
// Graphical editing, as "ModeSwap" shows by offering numerical editing.
bool InGraphicalEditing(const MainWin& win);
// Loads the edit session's current object into the editor: its number in
// the object box and, in graphical editing, its type and method on the tools.
void ShowCurrentObject(MainWin& win);
// Makes the object a number typed into the object box stands for current.
void JumpToObject(MainWin& win, double number);

}  // namespace morvane
