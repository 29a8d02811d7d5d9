// The editor's command table: one row per command with its key, the tool it
// shows in the built-in layout, its picture, the group of tools it is
// chosen among, how edit mode enables it, and the handler that runs it.
// The dispatcher, the built-in layout, the icons and the views read it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/command_bar.h"
#include "shell/commands/command_id.h"

namespace morvane {

struct CommandContexts;

// The pictures the views draw for toolbar buttons.
enum class ToolImage : uint8_t {
  None,
  New, Open, Save, Modify, ExportBitmap, CopyBitmap, Undo, Redo, EdgeTracer, Grid,
  TwoClick, ClickDrag, CenterCircles, NormalCircle, FilledShapes, OutlinedShapes,
  PreviewClipped, HelpContents, WhatsThisHelp, EditMode,
  Rectangle, RoundedRectangle, Ellipse, Polygon, And, Or, Xor, Not,
  First, Previous, Next, Last, ResetB, DeleteB, CopyShape, PasteShape, ModeSwap,
  ShowZoom, ZoomGrid, TryWindow, ExportOutline, ExportCode,
  CoOrdinates, Radius,  // the read-out's position and corner-size pictures
};

inline constexpr std::size_t kToolImageCount = static_cast<std::size_t>(ToolImage::Radius) + 1;

// The names of the read-out's two pictures, as a tool's Picture names them.
inline constexpr std::string_view kCoOrdinatesImageName = "CoOrdinates";
inline constexpr std::string_view kRadiusImageName = "Radius";

// Tools of one group: choosing one checks it and unchecks the others, and
// the views show them as toggles even while unchecked.
enum class ChoiceGroup : uint8_t {
  None,
  DrawingStyle,
  PolygonFill,
  CircleOrigin,
  ShapeFill,
  ObjectType,
  CombineMethod,
};

// How entering and leaving edit mode change a command's enabled state; the
// edit bar's own tools follow the band instead.
enum class ModeEnabling : uint8_t {
  Unchanged,          // edit mode leaves it as it is
  DrawingOnly,        // off while editing, on again afterwards
  DrawingWhenUseful,  // off while editing; afterwards on only if it has something to do
  OnAfterEditing,     // turned on again when editing ends
};

// The tool a command shows in the built-in layout, before the program or a
// saved layout changes it.
struct ToolDefaults {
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

// Runs a row's handler in its own context (see Dispatch).
using CommandHandler = void (*)(const CommandContexts& contexts, CommandId id);

struct CommandRow {
  CommandId id;
  std::string_view key;
  ToolDefaults tool;
  ToolImage image;
  ChoiceGroup group;
  ModeEnabling modes;
  CommandHandler run;
};

// Every row, in CommandId order (the built-in master list's order).
std::span<const CommandRow> CommandRows();
const CommandRow& RowOf(CommandId id);
std::string_view KeyOf(CommandId id);
// The row of a key (exact case); none for a key the table lacks.
const CommandRow* FindCommand(std::string_view key);
// The command a key combination runs: "Ctrl+" and a letter, or "F1", as the
// tools show their shortcut; none for any other.
std::optional<CommandId> CommandForShortcut(std::string_view shortcutText);

// The caption as a menu shows it: "&" marks dropped, "&&" one "&".
std::string WithoutAccessMarks(std::string_view caption);

}  // namespace morvane
