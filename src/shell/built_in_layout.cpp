/*
 * Builds the built-in command-bar layout from the command table. Each table row becomes a Tool
 * through ToolFromDefaults, and BuiltInBands lists the keys each band shows. MakeBuiltInCommandBar
 * restores that layout into a fresh bar. ApplyHelpContextTable copies the table's help ids onto
 * the tools a bar already has. The key lists in the bands must name only keys the table produces,
 * because the restore checks every band key against the tools.
 */
#include "shell/built_in_layout.h"

#include "shell/commands/command_table.h"

namespace morvane {
namespace {

// Names for the band's visible flag, so each band row reads plainly as on or off.
constexpr bool On = true;
constexpr bool Off = false;

// The keys of the commands, in order.
std::vector<std::string> Keys(std::initializer_list<CommandId> commands) {
  std::vector<std::string> keys;
  keys.reserve(commands.size());
  // KeyOf gives each command's string key, and the reserve keeps the vector to a single
  // allocation.
  for (CommandId command : commands) keys.emplace_back(KeyOf(command));
  return keys;
}

// The bands, in order; the edit bar shows only in edit mode.
std::vector<Band> BuiltInBands() {
  using enum BandKind;
  using enum CommandId;
  return {
      {"Toolbar", "Toolbar", Toolbar, On,
       Keys({New, Open, Save, Modify, ExportBitmap, ExportCode, CopyBitmap, Undo, Redo, EdgeTracer, Grid, TwoClick, ClickDrag, CenterCircles, NormalCircle, FilledShapes, OutlinedShapes, PreviewClipped, TryWindow, HelpContents, WhatsThisHelp, EditMode})},
      {"MenuBar", "Menu Bar", MenuBar, On, Keys({MenuFile, MenuTools, MenuDraw, MenuHelp})},
      {"mnuFile", "File Menu", PopupMenu, On,
       Keys({New, Open, Save, Modify, ExportBitmap, ExportOutline, ExportCode, History1, History2, History3, Exit})},
      {"mnuTools", "Tools Menu", PopupMenu, On,
       Keys({Undo, Redo, EdgeTracer, Grid, EditMode, MenuToolbars, SetBackBit, PasteBackBit, ClearBackBit, CopyBitmap, TryWindow})},
      {"mnuDraw", "Draw Menu", PopupMenu, On,
       Keys({TwoClick, ClickDrag, PolyAlternate, PolyWinding, CenterCircles, NormalCircle, FilledShapes, OutlinedShapes, PreviewClipped, SetColour})},
      {"mnuHelp", "Help Menu", PopupMenu, On,
       Keys({WhatsThisHelp, HelpContents, TipOfDay, About, Reset})},
      {"Drawing Tools", "Drawing Tools", Toolbar, On,
       Keys({Rectangle, RoundedRectangle, Ellipse, Polygon})},
      {"Combination Methods", "Combination Methods", Toolbar, On, Keys({And, Xor, Not, Or})},
      {"Edit Bar", "Edit Bar", Toolbar, Off,
       Keys({First, Previous, CurrentRecordBox, Next, Last, ResetB, DeleteB, CopyShape, PasteShape, ModeSwap})},
      {"CoOrdinates", "Co-Ordinates", Toolbar, On, Keys({CoOrdinates})},
      {"mnuToolbars", "Toolbars", PopupMenu, On,
       Keys({NewMenu, Customise, LoadLayout, SaveLayout, ResetTBR})},
      {"Zoom", "Zoom Controls", Toolbar, On, Keys({ShowZoom, ZLevel, ZoomGrid})},
  };
}

}  // namespace

Tool ToolFromDefaults(std::string_view key, const ToolDefaults& defaults) {
  Tool tool;
  tool.Key = key;
  tool.Id = defaults.id;
  tool.Caption = defaults.caption;
  tool.ToolTipText = defaults.toolTip;
  tool.Description = defaults.description;
  tool.Category = defaults.category;
  tool.Enabled = defaults.enabled;
  tool.Checked = defaults.checked;
  tool.Visible = defaults.visible;
  tool.HelpContextId = defaults.helpContextId;
  tool.ShortcutText = defaults.shortcut;
  tool.Style = defaults.style;
  // A menu title's OpensBand is its own key, so the band it opens must carry that key as its name;
  // band lookup ignores letter case.
  if (defaults.style == ToolStyle::MenuTitle) tool.OpensBand = key;
  return tool;
}

CommandBarLayout BuiltInLayout() {
  CommandBarLayout layout;
  // The tools follow the table's row order, and that order becomes the layout's master tool order.
  layout.Tools.reserve(CommandRows().size());
  for (const CommandRow& row : CommandRows()) layout.Tools.push_back(ToolFromDefaults(row.key, row.tool));
  layout.Bands = BuiltInBands();
  return layout;
}

CommandBar MakeBuiltInCommandBar() {
  CommandBar commandBar;
  // The built-in layout is sound by construction, so the restore cannot fail.
  (void)commandBar.RestoreLayout(BuiltInLayout());
  return commandBar;
}

void ApplyHelpContextTable(CommandBar& commandBar) {
  for (const CommandRow& row : CommandRows()) {
    // SetHelpContextId ignores a key the bar lacks and notifies only when the id actually changes.
    commandBar.SetHelpContextId(row.key, row.tool.helpContextId);
  }
}

}  // namespace morvane
