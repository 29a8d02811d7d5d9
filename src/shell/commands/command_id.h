// CommandId: the typed name of every command of the editor's master tool
// list, in the order the built-in layout lists them.
#pragma once

#include <cstdint>

namespace morvane {

enum class CommandId : uint8_t {
  MenuFile, MenuTools, MenuDraw, MenuHelp,
  History1, History2, History3,
  CoOrdinates,
  SaveLayout, LoadLayout, Customise, ResetTBR,
  New, Open, Save, Modify, ExportBitmap, Exit,
  Undo, Redo, EdgeTracer, Grid, EditMode, MenuToolbars,
  SetBackBit, PasteBackBit, ClearBackBit,
  TwoClick, ClickDrag, PolyAlternate, PolyWinding, CenterCircles, NormalCircle,
  FilledShapes, OutlinedShapes, SetColour,
  WhatsThisHelp, HelpContents, About, Reset,
  Rectangle, RoundedRectangle, Ellipse, Polygon,
  Or, Not, Xor, And,
  NewMenu,
  ZLevel, ShowZoom, ZoomGrid,
  DeleteB, First, Previous, Next, Last, CurrentRecordBox, ResetB, ModeSwap,
  CopyShape, PasteShape,
  TipOfDay, PreviewClipped, CopyBitmap,
  TryWindow, ExportOutline, ExportCode,
};

inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(CommandId::ExportCode) + 1;

}  // namespace morvane
