/*
 * Holds the editor's command table as one constant array with a row for each CommandId, and
 * answers lookups against it. Each row pairs a key with the tool's built-in defaults, its picture,
 * its choice group and its edit-mode rule, plus a run pointer made by Dispatch from one handler in
 * command_handlers.h. Several rows share one handler, such as the three History rows with
 * OpenRecentFile or the four combine tools with ChooseCombineMethod, and handlers take the
 * CommandId to tell their rows apart. A compile-time check keeps each row at the index of its id,
 * which lets RowOf index directly while key and shortcut lookups scan the rows in order.
 * WithoutAccessMarks turns a stored caption into the text a menu shows.
 */
#include "shell/commands/command_table.h"

#include <algorithm>
#include <array>

#include "shell/commands/command_contexts.h"
#include "shell/commands/command_handlers.h"

namespace morvane {
namespace {

// Names the enabled, checked and visible flags of ToolDefaults so each row reads as words. For
// example, Undo and Redo start Off (disabled), and the first tool of each choice group starts with
// checked On.
constexpr bool On = true;
// The History rows pass Off as their last flag, the visible one, so they stay hidden until a
// recent file fills them. Rows that omit that flag take the struct's default of true.
constexpr bool Off = false;
// Shortens ToolStyle::MenuTitle for the five menu-title rows, the only rows that pass this style.
// Rows that stop after the shortcut take the struct's default style, ToolStyle::Button.
constexpr auto Title = ToolStyle::MenuTitle;

// The master tool list, in its order. Menu titles open the band named by
// their own key; the recent-file tools stay hidden until their place in the
// list is filled. "HelpContents" shows F1, the key the main window runs it
// by; the zoom window's toggle has no shortcut.
constexpr std::array<CommandRow, kCommandCount> kRows = {{
    {CommandId::MenuFile, "mnuFile",
     {20065, "&File", "File Menu", "Contains commands for saving and opening forms", "Menus", On, Off, 410, "", Title},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::DrawingOnly, Dispatch<commands::RunsThroughItsTool>},
    {CommandId::MenuTools, "mnuTools",
     {20070, "&Tools", "Tools Menu", "Contains commands to assist shape creation", "Menus", On, Off, 420, "", Title},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::OnAfterEditing, Dispatch<commands::RunsThroughItsTool>},
    {CommandId::MenuDraw, "mnuDraw",
     {20069, "&Draw", "Draw Menu", "Contains commands for setting drawing style preferences", "Menus", On, Off, 430, "", Title},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::OnAfterEditing, Dispatch<commands::RunsThroughItsTool>},
    {CommandId::MenuHelp, "mnuHelp",
     {20072, "&Help", "Help Menu", "Contains commands for getting help", "Menus", On, Off, 0, "", Title},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::RunsThroughItsTool>},
    {CommandId::History1, "History1",
     {20087, "", "Load This File", "", "", On, Off, 0, "", ToolStyle::Button, Off},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::OpenRecentFile>},
    {CommandId::History2, "History2",
     {20088, "", "Load This File", "", "", On, Off, 0, "", ToolStyle::Button, Off},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::OpenRecentFile>},
    {CommandId::History3, "History3",
     {20089, "", "Load This File", "", "", On, Off, 0, "", ToolStyle::Button, Off},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::OpenRecentFile>},
    {CommandId::CoOrdinates, "CoOrdinates",
     {20107, "", "Shows Current X,Y Co-Ordinates", "Shows the cursor Co-Ordinates", "", On, Off, 400, "", ToolStyle::Label},
     ToolImage::CoOrdinates, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::RunsThroughItsTool>},
    {CommandId::SaveLayout, "SaveLayout",
     {20112, "&Save Layout...", "Save Current Toolbar Layout", "Saves the current toolbar and menu layout to a file", "Toolbars", On, Off, 1290, ""},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::SaveLayout>},
    {CommandId::LoadLayout, "LoadLayout",
     {20109, "&Load Layout...", "Load a Toolbar Layout from a File", "Loads a Toolbar Layout from a file", "Toolbars", On, Off, 1290, ""},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::LoadLayout>},
    {CommandId::Customise, "Customise",
     {20110, "&Customise...", "Customise the Toolbar layout", "Opens customisation window", "Toolbars", On, Off, 1290, ""},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::Customise>},
    {CommandId::ResetTBR, "ResetTBR",
     {20111, "&Reset Layout", "Return to Original Toolbar Layout", "Returns Toolbar Layout to its original state", "Toolbars", On, Off, 1290, ""},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::ResetLayout>},
    {CommandId::New, "New",
     {20000, "&New", "Clear Drawing Area", "Clears drawing area", "File", On, Off, 1040, "Ctrl+N"},
     ToolImage::New, ChoiceGroup::None, ModeEnabling::DrawingOnly, Dispatch<commands::New>},
    {CommandId::Open, "Open",
     {20001, "&Open", "Open Existing Form File", "Opens an existing Form file", "File", On, Off, 910, "Ctrl+O"},
     ToolImage::Open, ChoiceGroup::None, ModeEnabling::DrawingOnly, Dispatch<commands::Open>},
    {CommandId::Save, "Save",
     {20003, "&Save", "Save Shape as Form", "Saves shape as Form", "File", On, Off, 920, "Ctrl+S"},
     ToolImage::Save, ChoiceGroup::None, ModeEnabling::DrawingOnly, Dispatch<commands::Save>},
    {CommandId::Modify, "Modify",
     {20005, "&Modify Form", "Save Shape Into Existing Form", "Saves shape into existing form", "File", On, Off, 930, ""},
     ToolImage::Modify, ChoiceGroup::None, ModeEnabling::DrawingOnly, Dispatch<commands::Modify>},
    {CommandId::ExportBitmap, "ExportBitmap",
     {20004, "&Export Bitmap", "Export Shape as Bitmap", "Exports shape as bitmap", "File", On, Off, 940, ""},
     ToolImage::ExportBitmap, ChoiceGroup::None, ModeEnabling::DrawingOnly, Dispatch<commands::ExportBitmap>},
    {CommandId::Exit, "Exit",
     {20011, "E&xit", "Close Morvane", "Closes Morvane", "File", On, Off, 950, ""},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::Exit>},
    {CommandId::Undo, "Undo",
     {20012, "&Undo", "Remove Most Recent Drawing", "Removes most recent drawing", "Tools", Off, Off, 1070, "Ctrl+Z"},
     ToolImage::Undo, ChoiceGroup::None, ModeEnabling::DrawingWhenUseful, Dispatch<commands::Undo>},
    {CommandId::Redo, "Redo",
     {20013, "&Redo", "Replace Previously Removed Drawing", "Replaces previously removed drawing", "Tools", Off, Off, 1070, "Ctrl+Y"},
     ToolImage::Redo, ChoiceGroup::None, ModeEnabling::DrawingWhenUseful, Dispatch<commands::Redo>},
    {CommandId::EdgeTracer, "EdgeTracer",
     {20073, "Ed&ge Tracer", "Trace a Bitmap to Produce a Polygon", "Traces a bitmap to produce a polygon", "Tools", On, Off, 1270, ""},
     ToolImage::EdgeTracer, ChoiceGroup::None, ModeEnabling::DrawingOnly, Dispatch<commands::ShowEdgeTracer>},
    {CommandId::Grid, "Grid",
     {20029, "S&nap /Grid", "Change Snap/Grid Settings", "Changes Snap/Grid Settings", "Tools", On, Off, 820, "Ctrl+G"},
     ToolImage::Grid, ChoiceGroup::None, ModeEnabling::OnAfterEditing, Dispatch<commands::ShowSnapGrid>},
    {CommandId::EditMode, "EditMode",
     {20098, "&Edit Mode", "Switch Between Edit and Drawing Mode", "", "Tools", On, Off, 390, ""},
     ToolImage::EditMode, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::SwitchEditMode>},
    {CommandId::MenuToolbars, "mnuToolbars",
     {20108, "&Toolbars", "Toolbars Menu", "Contains commands for working with toolbars", "Tools", On, Off, 0, "", Title},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::DrawingOnly, Dispatch<commands::RunsThroughItsTool>},
    {CommandId::SetBackBit, "SetBackBit",
     {20074, "Set Background &Bitmap...", "Set a bitmap to use as a background in the drawing area", "Sets a bitmap to use as a background in the drawing area", "Tools", On, Off, 1020, ""},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::SetBackgroundBitmap>},
    {CommandId::PasteBackBit, "PasteBackBit",
     {20113, "&Paste Background Bitmap", "Set Background Bitmap from Clipboard", "Sets Background Bitmap from Clipboard", "Tools", On, Off, 1020, ""},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::PasteBackgroundBitmap>},
    {CommandId::ClearBackBit, "ClearBackBit",
     {20075, "C&lear Background Bitmap", "Remove any bitmap being displayed as a background in the drawing area", "Removes any bitmap being displayed as a background in the drawing area", "Tools", On, Off, 1020, ""},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::ClearBackgroundBitmap>},
    {CommandId::TwoClick, "TwoClick",
     {20076, "&Two Click drawing", "Two-Click Drawing", "Sets Two-Click Drawing", "Draw", On, On, 970, ""},
     ToolImage::TwoClick, ChoiceGroup::DrawingStyle, ModeEnabling::OnAfterEditing, Dispatch<commands::ChooseDrawingStyle>},
    {CommandId::ClickDrag, "ClickDrag",
     {20077, "Click and &Drag drawing", "Click and Drag Drawing", "Sets Click and Drag Drawing", "Draw", On, On, 970, ""},
     ToolImage::ClickDrag, ChoiceGroup::DrawingStyle, ModeEnabling::OnAfterEditing, Dispatch<commands::ChooseDrawingStyle>},
    {CommandId::PolyAlternate, "PolyAlternate",
     {20078, "&Alternate Polygon Fill", "Use Alternate Polygon Fill", "Sets Alternate Polygon Fill", "Draw", On, On, 980, ""},
     ToolImage::None, ChoiceGroup::PolygonFill, ModeEnabling::Unchanged, Dispatch<commands::ChoosePolygonFill>},
    {CommandId::PolyWinding, "PolyWinding",
     {20079, "&Winding Polygon Fill", "Use Winding Polygon Fill", "Sets Winding Polygon Fill", "Draw", On, On, 980, ""},
     ToolImage::None, ChoiceGroup::PolygonFill, ModeEnabling::Unchanged, Dispatch<commands::ChoosePolygonFill>},
    {CommandId::CenterCircles, "CenterCircles",
     {20080, "Circles Drawn from &Center", "Draw Circles from Center", "Sets drawing circles from center", "Draw", On, On, 990, ""},
     ToolImage::CenterCircles, ChoiceGroup::CircleOrigin, ModeEnabling::OnAfterEditing, Dispatch<commands::ChooseCircleOrigin>},
    {CommandId::NormalCircle, "NormalCircle",
     {20081, "Circles Drawn from &Edges", "Draw Circles from Edges", "Sets drawin circles from edges", "Draw", On, On, 990, ""},
     ToolImage::NormalCircle, ChoiceGroup::CircleOrigin, ModeEnabling::OnAfterEditing, Dispatch<commands::ChooseCircleOrigin>},
    {CommandId::FilledShapes, "FilledShapes",
     {20083, "&Filled Shapes", "Draw Filled Shapes", "Sets drawing filled shapes", "Draw", On, On, 1010, ""},
     ToolImage::FilledShapes, ChoiceGroup::ShapeFill, ModeEnabling::OnAfterEditing, Dispatch<commands::ChooseShapeFill>},
    {CommandId::OutlinedShapes, "OutlinedShapes",
     {20084, "Out&lined Shapes", "Draw Outlined Shapes", "Sets drawing outlined shapes", "Draw", On, On, 1010, ""},
     ToolImage::OutlinedShapes, ChoiceGroup::ShapeFill, ModeEnabling::OnAfterEditing, Dispatch<commands::ChooseShapeFill>},
    {CommandId::SetColour, "SetColour",
     {20082, "Set C&olours...", "Set Display Colours to use", "Sets Display Colours to use", "Draw", On, Off, 830, ""},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::ShowSelectColours>},
    {CommandId::WhatsThisHelp, "WhatsThisHelp",
     {20085, "&Whats This?", "Show What's This? Help", "Shows What's This? Help", "Help", On, Off, 0, ""},
     ToolImage::WhatsThisHelp, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::EnterWhatsThisMode>},
    {CommandId::HelpContents, "HelpContents",
     {20057, "&Contents", "Show Help Contents", "Shows Help Contents", "Help", On, Off, 0, "F1"},
     ToolImage::HelpContents, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::ShowHelpContents>},
    {CommandId::About, "About",
     {20059, "&About", "", "Shows About box", "Help", On, Off, 0, ""},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::ShowAboutBox>},
    {CommandId::Reset, "Reset",
     {20017, "Reset all settings", "Clear all Morvane settings from the registry", "Clears all Morvane settings from the registry", "Help", On, Off, 1300, ""},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::ResetAllSettings>},
    {CommandId::Rectangle, "Rectangle",
     {20090, "Rectangle", "Draw a Rectangle or Square", "", "Drawing Tools", On, On, 880, ""},
     ToolImage::Rectangle, ChoiceGroup::ObjectType, ModeEnabling::Unchanged, Dispatch<commands::ChooseObjectType>},
    {CommandId::RoundedRectangle, "RoundedRectangle",
     {20091, "Rounded Rectangle", "Draw a Rounded Rectangle or Square", "", "Drawing Tools", On, Off, 880, ""},
     ToolImage::RoundedRectangle, ChoiceGroup::ObjectType, ModeEnabling::Unchanged, Dispatch<commands::ChooseObjectType>},
    {CommandId::Ellipse, "Ellipse",
     {20092, "Ellipse", "Draw an Ellipse or Circle", "", "Drawing Tools", On, Off, 880, ""},
     ToolImage::Ellipse, ChoiceGroup::ObjectType, ModeEnabling::Unchanged, Dispatch<commands::ChooseObjectType>},
    {CommandId::Polygon, "Polygon",
     {20093, "Polygon", "Draw a Polygon", "", "Drawing Tools", On, Off, 880, ""},
     ToolImage::Polygon, ChoiceGroup::ObjectType, ModeEnabling::Unchanged, Dispatch<commands::ChooseObjectType>},
    {CommandId::Or, "OR",
     {20097, "OR Combine", "Use OR Combination (Addition)", "", "Combination Methods", On, On, 890, ""},
     ToolImage::Or, ChoiceGroup::CombineMethod, ModeEnabling::Unchanged, Dispatch<commands::ChooseCombineMethod>},
    {CommandId::Not, "NOT",
     {20096, "NOT Combine", "Use NOT Combination (Subtraction)", "", "Combination Methods", On, Off, 890, ""},
     ToolImage::Not, ChoiceGroup::CombineMethod, ModeEnabling::Unchanged, Dispatch<commands::ChooseCombineMethod>},
    {CommandId::Xor, "XOR",
     {20095, "XOR Combine", "Use XOR Combination (Inversion)", "", "Combination Methods", On, Off, 890, ""},
     ToolImage::Xor, ChoiceGroup::CombineMethod, ModeEnabling::Unchanged, Dispatch<commands::ChooseCombineMethod>},
    {CommandId::And, "AND",
     {20094, "AND Combine", "Use AND Combination (Intersection)", "", "Combination Methods", On, Off, 890, ""},
     ToolImage::And, ChoiceGroup::CombineMethod, ModeEnabling::Unchanged, Dispatch<commands::ChooseCombineMethod>},
    {CommandId::NewMenu, "NewMenu",
     {20114, "Add &New Menu...", "Create a new menu on the menu bar", "Creates a new menu on the menu bar", "Toolbars", On, Off, 1320, ""},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::AddNewMenu>},
    {CommandId::ZLevel, "ZLevel",
     {20118, "Zoom Level", "Set Zoom Level", "Sets Zoom Window Zoom Level", "Zoom", On, Off, 1360, "", ToolStyle::DropDownList},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::RunsThroughItsTool>},
    {CommandId::ShowZoom, "ShowZoom",
     {20123, "Zoom Window", "Show or Hide Zoom Window", "Toggles Zoom Window Visibility", "Zoom", On, On, 1350, ""},
     ToolImage::ShowZoom, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::ToggleZoomWindow>},
    {CommandId::ZoomGrid, "ZoomGrid",
     {20124, "Zoom Grid", "Toggle displaying of grid in Zoom Window", "Toggles displaying of grid in Zoom Window", "Zoom", On, Off, 1370, ""},
     ToolImage::ZoomGrid, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::ToggleZoomGrid>},
    {CommandId::DeleteB, "DeleteB",
     {20105, "Delete", "Delete current Drawing Object", "", "Edit Mode", Off, Off, 1180, ""},
     ToolImage::DeleteB, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::DeleteObject>},
    {CommandId::First, "First",
     {20099, "First", "First Drawing Object", "", "Edit Mode", Off, Off, 1120, ""},
     ToolImage::First, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::GoToObject>},
    {CommandId::Previous, "Previous",
     {20100, "Previous", "Previous Drawing Object", "", "Edit Mode", Off, Off, 1130, ""},
     ToolImage::Previous, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::GoToObject>},
    {CommandId::Next, "Next",
     {20101, "Next", "Next Drawing Object", "", "Edit Mode", Off, Off, 1150, ""},
     ToolImage::Next, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::GoToObject>},
    {CommandId::Last, "Last",
     {20102, "Last", "Last Drawing Object", "", "Edit Mode", Off, Off, 1160, ""},
     ToolImage::Last, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::GoToObject>},
    {CommandId::CurrentRecordBox, "CurrentRecordBox",
     {20103, "Current Drawing Object", "Jump to Drawing Object by Number", "Jumps to Drawing Object by number and displays current Drawing Object", "Edit Mode", Off, Off, 1140, "", ToolStyle::EditBox},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::RunsThroughItsTool>},
    {CommandId::ResetB, "ResetB",
     {20104, "Reset", "Cancel all changes made to current Drawing Object", "", "Edit Mode", Off, Off, 1170, ""},
     ToolImage::ResetB, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::ResetObject>},
    {CommandId::ModeSwap, "ModeSwap",
     {20106, "Numerical", "Switch between Graphical and Numerical editing modes", "", "Edit Mode", Off, Off, 1190, ""},
     ToolImage::ModeSwap, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::SwapEditingMode>},
    {CommandId::CopyShape, "CopyShape",
     {20015, "C&opy", "Copy", "Copy current selection to clipboard", "Edit Mode", On, Off, 1380, "Ctrl+C"},
     ToolImage::CopyShape, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::CopyShape>},
    {CommandId::PasteShape, "PasteShape",
     {20016, "&Paste", "Paste", "Paste clipboard contents into document", "Edit Mode", Off, Off, 1380, "Ctrl+V"},
     ToolImage::PasteShape, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::PasteShape>},
    {CommandId::TipOfDay, "TipOfDay",
     {20125, "&Tip of the Day...", "Show the Tip of the Day window", "Shows the Tip of the Day window", "Help", On, Off, 0, ""},
     ToolImage::None, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::ShowTipOfTheDay>},
    {CommandId::PreviewClipped, "PreviewClipped",
     {20126, "&Preview", "Show a preview using the background image", "Shows the background imaged clipped to the current shape", "Tools", On, Off, 0, ""},
     ToolImage::PreviewClipped, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::TogglePreviewClipped>},
    {CommandId::CopyBitmap, "CopyBitmap",
     {20127, "Copy as &Bitmap", "Copies the current shape as a bitmap to the clipboard", "Copies the currently displayed shape (and background image) to the clipboard as a bitmap", "Tools", On, Off, 0, ""},
     ToolImage::CopyBitmap, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::CopyAreaBitmap>},
    {CommandId::TryWindow, "TryWindow",
     {20128, "Tr&y Window", "Try the Shape as a Real Window", "Shows the shape as a shaped window on the desktop, animated towards a second shape if one is chosen", "Tools", On, Off, 1390, ""},
     ToolImage::TryWindow, ChoiceGroup::None, ModeEnabling::Unchanged, Dispatch<commands::TryWindow>},
    {CommandId::ExportOutline, "ExportOutline",
     {20129, "Export O&utline", "Export Shape Outline as SVG", "Exports the shape's outline as an SVG path", "File", On, Off, 1400, ""},
     ToolImage::ExportOutline, ChoiceGroup::None, ModeEnabling::DrawingOnly, Dispatch<commands::ExportOutline>},
    {CommandId::ExportCode, "ExportCode",
     {20130, "Export &Code…", "Export Shape as Code for a Toolkit", "Exports the shape as code for Qt, GTK 3, X11, SDL 2, Python or CSS", "File", On, Off, 1410, ""},
     ToolImage::ExportCode, ChoiceGroup::None, ModeEnabling::DrawingOnly, Dispatch<commands::ExportCode>},
}};

// Walks every row at compile time and compares its id, as an integer, with its index. It returns
// false at the first mismatch and true only when all 68 rows agree.
constexpr bool RowsFollowTheirIds() {
  // kRows.size() is kCommandCount, 68, because the array's type fixes it, whatever the initializer
  // lists. If the initializer had fewer rows, the rest would be value-initialized with id 0
  // (MenuFile) and fail at their index.
  for (size_t index = 0; index < kRows.size(); ++index) {
    // For example, swapping the Or and Not rows puts Not (45) at index 44, so the walk returns
    // false there.
    if (static_cast<size_t>(kRows[index].id) != index) return false;
  }
  return true;
}
// Stops the build when any row stands out of CommandId order. RowOf and the header's promise that
// CommandRows comes in CommandId order both rest on this check.
static_assert(RowsFollowTheirIds(), "the command rows stand in CommandId order");

}  // namespace

// The span covers the whole static array, so it stays valid for the program's lifetime and always
// holds 68 rows in CommandId order.
std::span<const CommandRow> CommandRows() { return kRows; }

// Indexes by the id's integer value with no bounds check, trusting the static_assert above; the id
// must be one of the enum's values. For example, RowOf(CommandId::Undo) reads kRows[18].
const CommandRow& RowOf(CommandId id) { return kRows[static_cast<size_t>(id)]; }

// The view points into a string literal stored in the static row, so callers may keep it. Keys do
// not always match enumerator names: CommandId::Or gives "OR" and CommandId::MenuFile gives
// "mnuFile".
std::string_view KeyOf(CommandId id) { return RowOf(id).key; }

// Scans all rows in order and returns the first whose key compares equal byte for byte. "OR" finds
// the Or row, while "or" or "Or" finds nothing.
const CommandRow* FindCommand(std::string_view key) {
  // The lambda captures the string_view by value, so only the view is copied, not the characters
  // it refers to.
  const auto found =
      std::find_if(kRows.begin(), kRows.end(), [key](const CommandRow& row) { return row.key == key; });
  // On success the pointer refers into the static array and never dangles. Otherwise it is null,
  // and callers must check it before use.
  return found == kRows.end() ? nullptr : &*found;
}

// Matches exact shortcut text as stored in the rows: "Ctrl+Z" gives Undo and "F1" gives
// HelpContents, while "ctrl+z" or "Ctrl + Z" gives none.
std::optional<CommandId> CommandForShortcut(std::string_view shortcutText) {
  // The early return is needed because most rows store an empty shortcut. Without it, an empty key
  // would match the first such row, MenuFile, and run a menu title.
  if (shortcutText.empty()) return std::nullopt;
  // Rows are scanned in table order and the first match wins. The nine shortcuts in the table
  // (Ctrl+N, O, S, Z, Y, G, C, V and F1) are each stored once, so at most one row can match.
  for (const CommandRow& row : kRows) {
    // shortcut is a C string compared with the string_view by content, not by pointer, so text
    // built at run time matches as well.
    if (row.tool.shortcut == shortcutText) return row.id;
  }
  return std::nullopt;
}

// Copies the caption byte by byte and drops each access mark. Traces: "&File" gives "File", "S&nap
// /Grid" gives "Snap /Grid", "A&&B" gives "A&B", and a lone trailing "&" is dropped. Only '&' is
// examined, so the UTF-8 ellipsis in "Export &Code…" passes through unchanged.
std::string WithoutAccessMarks(std::string_view caption) {
  // Starts empty, so an empty caption returns an empty string.
  std::string plain;
  for (size_t index = 0; index < caption.size(); ++index) {
    // A single "&" marks the access letter; "&&" stands for one "&".
    if (caption[index] == '&' && ++index == caption.size()) break;
    // Appends either an ordinary byte or the byte right after a mark. A mark is consumed with the
    // byte it introduces, so an escaped "&" is never taken as the start of another mark.
    plain += caption[index];
  }
  return plain;
}

}  // namespace morvane
