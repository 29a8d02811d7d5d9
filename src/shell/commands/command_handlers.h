// The handlers of the command table's rows, one function per command (or
// per group of commands that differ only in the value they choose). Each
// lives in the file of its menu: file_commands.cpp, tools_commands.cpp,
// draw_commands.cpp, help_commands.cpp, edit_bar_commands.cpp,
// zoom_commands.cpp and toolbars_commands.cpp; the drawing area's pictures
// in picture_commands.cpp.
#pragma once

#include "shell/commands/command_contexts.h"
#include "shell/commands/command_id.h"

namespace morvane {

namespace commands {

// File menu.
void New(const FileCommandContext& context, CommandId id);
void Open(const FileCommandContext& context, CommandId id);
void Save(const FileCommandContext& context, CommandId id);
void Modify(const FileCommandContext& context, CommandId id);
void Exit(const WindowCommandContext& context, CommandId id);
void OpenRecentFile(const FileCommandContext& context, CommandId id);
void ExportCode(const FileCommandContext& context, CommandId id);

// Tools menu.
void Undo(const HistoryCommandContext& context, CommandId id);
void Redo(const HistoryCommandContext& context, CommandId id);
void SwitchEditMode(const EditBarCommandContext& context, CommandId id);
void TogglePreviewClipped(const PreferenceCommandContext& context, CommandId id);
void ShowSnapGrid(const PreferenceCommandContext& context, CommandId id);
void ShowSelectColours(const PreferenceCommandContext& context, CommandId id);
void ShowEdgeTracer(const WindowCommandContext& context, CommandId id);
void TryWindow(const PictureCommandContext& context, CommandId id);

// Draw menu and the drawing and combination toolbars: each chooses one
// tool of its group.
void ChooseDrawingStyle(const ChoiceCommandContext& context, CommandId id);
void ChoosePolygonFill(const ChoiceCommandContext& context, CommandId id);
void ChooseCircleOrigin(const ChoiceCommandContext& context, CommandId id);
void ChooseShapeFill(const ChoiceCommandContext& context, CommandId id);
void ChooseObjectType(const ChoiceCommandContext& context, CommandId id);
void ChooseCombineMethod(const ChoiceCommandContext& context, CommandId id);

// Edit Bar.
void GoToObject(const EditBarCommandContext& context, CommandId id);  // First, Previous, Next, Last
void ResetObject(const EditBarCommandContext& context, CommandId id);
void DeleteObject(const EditBarCommandContext& context, CommandId id);
void CopyShape(const EditBarCommandContext& context, CommandId id);
void PasteShape(const EditBarCommandContext& context, CommandId id);
void SwapEditingMode(const EditBarCommandContext& context, CommandId id);

// Toolbars menu.
void SaveLayout(const LayoutCommandContext& context, CommandId id);
void LoadLayout(const LayoutCommandContext& context, CommandId id);
void ResetLayout(const LayoutCommandContext& context, CommandId id);
void AddNewMenu(const LayoutCommandContext& context, CommandId id);

// Help menu.
void ShowHelpContents(const WindowCommandContext& context, CommandId id);
void EnterWhatsThisMode(const HelpCommandContext& context, CommandId id);
void ResetAllSettings(const HelpCommandContext& context, CommandId id);
void ShowTipOfTheDay(const HelpCommandContext& context, CommandId id);
void ShowAboutBox(const WindowCommandContext& context, CommandId id);

// Toolbars menu.
void Customise(const LayoutCommandContext& context, CommandId id);

// Zoom band.
void ToggleZoomWindow(const LayoutCommandContext& context, CommandId id);
void ToggleZoomGrid(const LayoutCommandContext& context, CommandId id);

// The drawing area's pictures: its background picture, the copy of its
// image, the shape exported as a bitmap or as an outline.
void SetBackgroundBitmap(const PictureCommandContext& context, CommandId id);
void PasteBackgroundBitmap(const PictureCommandContext& context, CommandId id);
void ClearBackgroundBitmap(const PictureCommandContext& context, CommandId id);
void CopyAreaBitmap(const PictureCommandContext& context, CommandId id);
void ExportBitmap(const PictureCommandContext& context, CommandId id);
void ExportOutline(const PictureCommandContext& context, CommandId id);

// Menu titles open their menus, labels only show, and input fields act
// through their own change events: a click runs nothing.
void RunsThroughItsTool(const NoCommandContext& context, CommandId id);

}  // namespace commands
}  // namespace morvane
