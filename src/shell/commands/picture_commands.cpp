// The commands of the drawing area's pictures: its background picture, the
// copy of what it shows, and the shape exported as a bitmap or an outline.
#include "display/background_picture.h"
#include "display/bitmap_export.h"
#include "shell/commands/command_handlers.h"
#include "shell/main_win.h"
#include "shell/outline_export.h"

namespace morvane::commands {

void SetBackgroundBitmap(const LegacyCommandContext& context, CommandId) {
  MainWin& win = context.win;
  if (ChooseBackgroundBitmap(win.Area(), win.Dialogs(), win.View().Pictures())) win.Redraw();
}

void PasteBackgroundBitmap(const LegacyCommandContext& context, CommandId) {
  MainWin& win = context.win;
  win.Area().BackgroundPicture = win.View().SystemClipboard().Bitmap();
  win.Redraw();
}

void ClearBackgroundBitmap(const LegacyCommandContext& context, CommandId) {
  MainWin& win = context.win;
  win.Area().BackgroundPicture.reset();
  win.Redraw();
}

void CopyAreaBitmap(const LegacyCommandContext& context, CommandId) {
  MainWin& win = context.win;
  win.View().SystemClipboard().SetBitmap(win.Area().PersistentImage);
}

void ExportBitmap(const LegacyCommandContext& context, CommandId) {
  MainWin& win = context.win;
  ExportShapeBitmap(win.Document(), win.Display(), win.Area(), win.Dialogs(),
                    win.View().Pictures());
}

void ExportOutline(const LegacyCommandContext& context, CommandId) {
  MainWin& win = context.win;
  ExportShapeOutline(win.Document().DrawingObjects, win.Display().ShapeColour, win.Dialogs());
}

}  // namespace morvane::commands
