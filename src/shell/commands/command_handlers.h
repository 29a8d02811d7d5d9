// The handlers of the command table's rows, one function per command (or
// per group of commands that differ only in the value they choose). Each
// lives in the file of its menu: file_commands.cpp, tools_commands.cpp,
// draw_commands.cpp, help_commands.cpp, edit_bar_commands.cpp,
// zoom_commands.cpp and toolbars_commands.cpp; the drawing area's pictures
// in picture_commands.cpp.
#pragma once

#include "shell/commands/command_id.h"

namespace morvane {

class MainWin;

namespace commands {

// File menu.
void New(MainWin& win, CommandId id);
void Open(MainWin& win, CommandId id);
void Save(MainWin& win, CommandId id);
void Modify(MainWin& win, CommandId id);
void Exit(MainWin& win, CommandId id);
void OpenRecentFile(MainWin& win, CommandId id);
void ExportCode(MainWin& win, CommandId id);

// Tools menu.
void Undo(MainWin& win, CommandId id);
void Redo(MainWin& win, CommandId id);
void SwitchEditMode(MainWin& win, CommandId id);
void TogglePreviewClipped(MainWin& win, CommandId id);
void ShowSnapGrid(MainWin& win, CommandId id);
void ShowSelectColours(MainWin& win, CommandId id);
void ShowEdgeTracer(MainWin& win, CommandId id);
void TryWindow(MainWin& win, CommandId id);

// Draw menu and the drawing and combination toolbars: each chooses one
// tool of its group.
void ChooseDrawingStyle(MainWin& win, CommandId id);
void ChoosePolygonFill(MainWin& win, CommandId id);
void ChooseCircleOrigin(MainWin& win, CommandId id);
void ChooseShapeFill(MainWin& win, CommandId id);
void ChooseObjectType(MainWin& win, CommandId id);
void ChooseCombineMethod(MainWin& win, CommandId id);

// Edit Bar.
void GoToObject(MainWin& win, CommandId id);  // First, Previous, Next, Last
void ResetObject(MainWin& win, CommandId id);
void DeleteObject(MainWin& win, CommandId id);
void CopyShape(MainWin& win, CommandId id);
void PasteShape(MainWin& win, CommandId id);
void SwapEditingMode(MainWin& win, CommandId id);

// Toolbars menu.
void SaveLayout(MainWin& win, CommandId id);
void LoadLayout(MainWin& win, CommandId id);
void ResetLayout(MainWin& win, CommandId id);
void AddNewMenu(MainWin& win, CommandId id);

// Help menu.
void ShowHelpContents(MainWin& win, CommandId id);
void EnterWhatsThisMode(MainWin& win, CommandId id);
void ResetAllSettings(MainWin& win, CommandId id);
void ShowTipOfTheDay(MainWin& win, CommandId id);
void ShowAboutBox(MainWin& win, CommandId id);

// Toolbars menu.
void Customise(MainWin& win, CommandId id);

// Zoom band.
void ToggleZoomWindow(MainWin& win, CommandId id);
void ToggleZoomGrid(MainWin& win, CommandId id);

// The drawing area's pictures: its background picture, the copy of its
// image, the shape exported as a bitmap or as an outline.
void SetBackgroundBitmap(MainWin& win, CommandId id);
void PasteBackgroundBitmap(MainWin& win, CommandId id);
void ClearBackgroundBitmap(MainWin& win, CommandId id);
void CopyAreaBitmap(MainWin& win, CommandId id);
void ExportBitmap(MainWin& win, CommandId id);
void ExportOutline(MainWin& win, CommandId id);

// Menu titles open their menus, labels only show, and input fields act
// through their own change events: a click runs nothing.
void RunsThroughItsTool(MainWin& win, CommandId id);

}  // namespace commands
}  // namespace morvane
