#include "shell/built_in_layout.h"

#include <array>

namespace morvane {
namespace {

constexpr bool On = true;
constexpr bool Off = false;

// A built-in tool. Menu titles open the band named by their own key; the
// recent-file tools stay hidden until their place in the list is filled.
struct ToolRow {
  const char* key;
  int32_t id;
  const char* caption;
  const char* toolTip;
  const char* description;
  const char* category;
  bool enabled;
  bool checked;
  int32_t helpContextId;
  const char* shortcut;
  ToolStyle style = ToolStyle::Button;
  bool visible = true;
};

constexpr auto Title = ToolStyle::MenuTitle;

// The master tool list, in its order. "HelpContents" shows F1, the key the
// main window runs it by; the zoom window's toggle has no shortcut.
const std::array kToolRows = {
    ToolRow{"mnuFile", 20065, "&File", "File Menu", "Contains commands for saving and opening forms", "Menus", On, Off, 410, "", Title},
    ToolRow{"mnuTools", 20070, "&Tools", "Tools Menu", "Contains commands to assist shape creation", "Menus", On, Off, 420, "", Title},
    ToolRow{"mnuDraw", 20069, "&Draw", "Draw Menu", "Contains commands for setting drawing style preferences", "Menus", On, Off, 430, "", Title},
    ToolRow{"mnuHelp", 20072, "&Help", "Help Menu", "Contains commands for getting help", "Menus", On, Off, 0, "", Title},
    ToolRow{"History1", 20087, "", "Load This File", "", "", On, Off, 0, "", ToolStyle::Button, Off},
    ToolRow{"History2", 20088, "", "Load This File", "", "", On, Off, 0, "", ToolStyle::Button, Off},
    ToolRow{"History3", 20089, "", "Load This File", "", "", On, Off, 0, "", ToolStyle::Button, Off},
    ToolRow{"CoOrdinates", 20107, "", "Shows Current X,Y Co-Ordinates", "Shows the cursor Co-Ordinates", "", On, Off, 400, "", ToolStyle::Label},
    ToolRow{"SaveLayout", 20112, "&Save Layout...", "Save Current Toolbar Layout", "Saves the current toolbar and menu layout to a file", "Toolbars", On, Off, 1290, ""},
    ToolRow{"LoadLayout", 20109, "&Load Layout...", "Load a Toolbar Layout from a File", "Loads a Toolbar Layout from a file", "Toolbars", On, Off, 1290, ""},
    ToolRow{"Customise", 20110, "&Customise...", "Customise the Toolbar layout", "Opens customisation window", "Toolbars", On, Off, 1290, ""},
    ToolRow{"ResetTBR", 20111, "&Reset Layout", "Return to Original Toolbar Layout", "Returns Toolbar Layout to its original state", "Toolbars", On, Off, 1290, ""},
    ToolRow{"New", 20000, "&New", "Clear Drawing Area", "Clears drawing area", "File", On, Off, 1040, "Ctrl+N"},
    ToolRow{"Open", 20001, "&Open", "Open Existing Form File", "Opens an existing Form file", "File", On, Off, 910, "Ctrl+O"},
    ToolRow{"Save", 20003, "&Save", "Save Shape as Form", "Saves shape as Form", "File", On, Off, 920, "Ctrl+S"},
    ToolRow{"Modify", 20005, "&Modify Form", "Save Shape Into Existing Form", "Saves shape into existing form", "File", On, Off, 930, ""},
    ToolRow{"ExportBitmap", 20004, "&Export Bitmap", "Export Shape as Bitmap", "Exports shape as bitmap", "File", On, Off, 940, ""},
    ToolRow{"Exit", 20011, "E&xit", "Close Morvane", "Closes Morvane", "File", On, Off, 950, ""},
    ToolRow{"Undo", 20012, "&Undo", "Remove Most Recent Drawing", "Removes most recent drawing", "Tools", Off, Off, 1070, "Ctrl+Z"},
    ToolRow{"Redo", 20013, "&Redo", "Replace Previously Removed Drawing", "Replaces previously removed drawing", "Tools", Off, Off, 1070, "Ctrl+Y"},
    ToolRow{"EdgeTracer", 20073, "Ed&ge Tracer", "Trace a Bitmap to Produce a Polygon", "Traces a bitmap to produce a polygon", "Tools", On, Off, 1270, ""},
    ToolRow{"Grid", 20029, "S&nap /Grid", "Change Snap/Grid Settings", "Changes Snap/Grid Settings", "Tools", On, Off, 820, "Ctrl+G"},
    ToolRow{"EditMode", 20098, "&Edit Mode", "Switch Between Edit and Drawing Mode", "", "Tools", On, Off, 390, ""},
    ToolRow{"mnuToolbars", 20108, "&Toolbars", "Toolbars Menu", "Contains commands for working with toolbars", "Tools", On, Off, 0, "", Title},
    ToolRow{"SetBackBit", 20074, "Set Background &Bitmap...", "Set a bitmap to use as a background in the drawing area", "Sets a bitmap to use as a background in the drawing area", "Tools", On, Off, 1020, ""},
    ToolRow{"PasteBackBit", 20113, "&Paste Background Bitmap", "Set Background Bitmap from Clipboard", "Sets Background Bitmap from Clipboard", "Tools", On, Off, 1020, ""},
    ToolRow{"ClearBackBit", 20075, "C&lear Background Bitmap", "Remove any bitmap being displayed as a background in the drawing area", "Removes any bitmap being displayed as a background in the drawing area", "Tools", On, Off, 1020, ""},
    ToolRow{"TwoClick", 20076, "&Two Click drawing", "Two-Click Drawing", "Sets Two-Click Drawing", "Draw", On, On, 970, ""},
    ToolRow{"ClickDrag", 20077, "Click and &Drag drawing", "Click and Drag Drawing", "Sets Click and Drag Drawing", "Draw", On, On, 970, ""},
    ToolRow{"PolyAlternate", 20078, "&Alternate Polygon Fill", "Use Alternate Polygon Fill", "Sets Alternate Polygon Fill", "Draw", On, On, 980, ""},
    ToolRow{"PolyWinding", 20079, "&Winding Polygon Fill", "Use Winding Polygon Fill", "Sets Winding Polygon Fill", "Draw", On, On, 980, ""},
    ToolRow{"CenterCircles", 20080, "Circles Drawn from &Center", "Draw Circles from Center", "Sets drawing circles from center", "Draw", On, On, 990, ""},
    ToolRow{"NormalCircle", 20081, "Circles Drawn from &Edges", "Draw Circles from Edges", "Sets drawin circles from edges", "Draw", On, On, 990, ""},
    ToolRow{"FilledShapes", 20083, "&Filled Shapes", "Draw Filled Shapes", "Sets drawing filled shapes", "Draw", On, On, 1010, ""},
    ToolRow{"OutlinedShapes", 20084, "Out&lined Shapes", "Draw Outlined Shapes", "Sets drawing outlined shapes", "Draw", On, On, 1010, ""},
    ToolRow{"SetColour", 20082, "Set C&olours...", "Set Display Colours to use", "Sets Display Colours to use", "Draw", On, Off, 830, ""},
    ToolRow{"WhatsThisHelp", 20085, "&Whats This?", "Show What's This? Help", "Shows What's This? Help", "Help", On, Off, 0, ""},
    ToolRow{"HelpContents", 20057, "&Contents", "Show Help Contents", "Shows Help Contents", "Help", On, Off, 0, "F1"},
    ToolRow{"About", 20059, "&About", "", "Shows About box", "Help", On, Off, 0, ""},
    ToolRow{"Reset", 20017, "Reset all settings", "Clear all Morvane settings from the registry", "Clears all Morvane settings from the registry", "Help", On, Off, 1300, ""},
    ToolRow{"Rectangle", 20090, "Rectangle", "Draw a Rectangle or Square", "", "Drawing Tools", On, On, 880, ""},
    ToolRow{"RoundedRectangle", 20091, "Rounded Rectangle", "Draw a Rounded Rectangle or Square", "", "Drawing Tools", On, Off, 880, ""},
    ToolRow{"Ellipse", 20092, "Ellipse", "Draw an Ellipse or Circle", "", "Drawing Tools", On, Off, 880, ""},
    ToolRow{"Polygon", 20093, "Polygon", "Draw a Polygon", "", "Drawing Tools", On, Off, 880, ""},
    ToolRow{"OR", 20097, "OR Combine", "Use OR Combination (Addition)", "", "Combination Methods", On, On, 890, ""},
    ToolRow{"NOT", 20096, "NOT Combine", "Use NOT Combination (Subtraction)", "", "Combination Methods", On, Off, 890, ""},
    ToolRow{"XOR", 20095, "XOR Combine", "Use XOR Combination (Inversion)", "", "Combination Methods", On, Off, 890, ""},
    ToolRow{"AND", 20094, "AND Combine", "Use AND Combination (Intersection)", "", "Combination Methods", On, Off, 890, ""},
    ToolRow{"NewMenu", 20114, "Add &New Menu...", "Create a new menu on the menu bar", "Creates a new menu on the menu bar", "Toolbars", On, Off, 1320, ""},
    ToolRow{"ZLevel", 20118, "Zoom Level", "Set Zoom Level", "Sets Zoom Window Zoom Level", "Zoom", On, Off, 1360, "", ToolStyle::DropDownList},
    ToolRow{"ShowZoom", 20123, "Zoom Window", "Show or Hide Zoom Window", "Toggles Zoom Window Visibility", "Zoom", On, On, 1350, ""},
    ToolRow{"ZoomGrid", 20124, "Zoom Grid", "Toggle displaying of grid in Zoom Window", "Toggles displaying of grid in Zoom Window", "Zoom", On, Off, 1370, ""},
    ToolRow{"DeleteB", 20105, "Delete", "Delete current Drawing Object", "", "Edit Mode", Off, Off, 1180, ""},
    ToolRow{"First", 20099, "First", "First Drawing Object", "", "Edit Mode", Off, Off, 1120, ""},
    ToolRow{"Previous", 20100, "Previous", "Previous Drawing Object", "", "Edit Mode", Off, Off, 1130, ""},
    ToolRow{"Next", 20101, "Next", "Next Drawing Object", "", "Edit Mode", Off, Off, 1150, ""},
    ToolRow{"Last", 20102, "Last", "Last Drawing Object", "", "Edit Mode", Off, Off, 1160, ""},
    ToolRow{"CurrentRecordBox", 20103, "Current Drawing Object", "Jump to Drawing Object by Number", "Jumps to Drawing Object by number and displays current Drawing Object", "Edit Mode", Off, Off, 1140, "", ToolStyle::EditBox},
    ToolRow{"ResetB", 20104, "Reset", "Cancel all changes made to current Drawing Object", "", "Edit Mode", Off, Off, 1170, ""},
    ToolRow{"ModeSwap", 20106, "Numerical", "Switch between Graphical and Numerical editing modes", "", "Edit Mode", Off, Off, 1190, ""},
    ToolRow{"CopyShape", 20015, "C&opy", "Copy", "Copy current selection to clipboard", "Edit Mode", On, Off, 1380, "Ctrl+C"},
    ToolRow{"PasteShape", 20016, "&Paste", "Paste", "Paste clipboard contents into document", "Edit Mode", Off, Off, 1380, "Ctrl+V"},
    ToolRow{"TipOfDay", 20125, "&Tip of the Day...", "Show the Tip of the Day window", "Shows the Tip of the Day window", "Help", On, Off, 0, ""},
    ToolRow{"PreviewClipped", 20126, "&Preview", "Show a preview using the background image", "Shows the background imaged clipped to the current shape", "Tools", On, Off, 0, ""},
    ToolRow{"CopyBitmap", 20127, "Copy as &Bitmap", "Copies the current shape as a bitmap to the clipboard", "Copies the currently displayed shape (and background image) to the clipboard as a bitmap", "Tools", On, Off, 0, ""},
};

// The bands, in order; the edit bar shows only in edit mode.
std::vector<Band> BuiltInBands() {
  using enum BandKind;
  return {
      {"Toolbar", "Toolbar", Toolbar, On,
       {"New", "Open", "Save", "Modify", "ExportBitmap", "CopyBitmap", "Undo", "Redo",
        "EdgeTracer", "Grid", "TwoClick", "ClickDrag", "CenterCircles", "NormalCircle",
        "FilledShapes", "OutlinedShapes", "PreviewClipped", "HelpContents", "WhatsThisHelp",
        "EditMode"}},
      {"MenuBar", "Menu Bar", MenuBar, On, {"mnuFile", "mnuTools", "mnuDraw", "mnuHelp"}},
      {"mnuFile", "File Menu", PopupMenu, On,
       {"New", "Open", "Save", "Modify", "ExportBitmap", "History1", "History2", "History3",
        "Exit"}},
      {"mnuTools", "Tools Menu", PopupMenu, On,
       {"Undo", "Redo", "EdgeTracer", "Grid", "EditMode", "mnuToolbars", "SetBackBit",
        "PasteBackBit", "ClearBackBit", "CopyBitmap"}},
      {"mnuDraw", "Draw Menu", PopupMenu, On,
       {"TwoClick", "ClickDrag", "PolyAlternate", "PolyWinding", "CenterCircles", "NormalCircle",
        "FilledShapes", "OutlinedShapes", "PreviewClipped", "SetColour"}},
      {"mnuHelp", "Help Menu", PopupMenu, On,
       {"WhatsThisHelp", "HelpContents", "TipOfDay", "About", "Reset"}},
      {"Drawing Tools", "Drawing Tools", Toolbar, On,
       {"Rectangle", "RoundedRectangle", "Ellipse", "Polygon"}},
      {"Combination Methods", "Combination Methods", Toolbar, On, {"AND", "XOR", "NOT", "OR"}},
      {"Edit Bar", "Edit Bar", Toolbar, Off,
       {"First", "Previous", "CurrentRecordBox", "Next", "Last", "ResetB", "DeleteB", "CopyShape",
        "PasteShape", "ModeSwap"}},
      {"CoOrdinates", "Co-Ordinates", Toolbar, On, {"CoOrdinates"}},
      {"mnuToolbars", "Toolbars", PopupMenu, On,
       {"NewMenu", "Customise", "LoadLayout", "SaveLayout", "ResetTBR"}},
      {"Zoom", "Zoom Controls", Toolbar, On, {"ShowZoom", "ZLevel", "ZoomGrid"}},
  };
}

Tool ToolOf(const ToolRow& row) {
  Tool tool;
  tool.Key = row.key;
  tool.Id = row.id;
  tool.Caption = row.caption;
  tool.ToolTipText = row.toolTip;
  tool.Description = row.description;
  tool.Category = row.category;
  tool.Enabled = row.enabled;
  tool.Checked = row.checked;
  tool.Visible = row.visible;
  tool.HelpContextId = row.helpContextId;
  tool.ShortcutText = row.shortcut;
  tool.Style = row.style;
  if (row.style == ToolStyle::MenuTitle) tool.OpensBand = row.key;
  return tool;
}

}  // namespace

CommandBarLayout BuiltInLayout() {
  CommandBarLayout layout;
  layout.Tools.reserve(kToolRows.size());
  for (const ToolRow& row : kToolRows) layout.Tools.push_back(ToolOf(row));
  layout.Bands = BuiltInBands();
  return layout;
}

CommandBar MakeBuiltInCommandBar() {
  CommandBar commandBar;
  // The built-in layout is sound by construction, so the restore cannot fail.
  commandBar.RestoreLayout(BuiltInLayout());
  return commandBar;
}

void ApplyHelpContextTable(CommandBar& commandBar) {
  for (const ToolRow& row : kToolRows) commandBar.SetHelpContextId(row.key, row.helpContextId);
}

}  // namespace morvane
