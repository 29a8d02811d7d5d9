// The commands of the drawing area's pictures: its background picture, the
// copy of what it shows, and the shape exported as a bitmap or an outline.
#include "display/background_picture.h"
#include "display/bitmap_export.h"
#include "shell/commands/command_handlers.h"
#include "shell/outline_export.h"

namespace morvane::commands {

void SetBackgroundBitmap(const PictureCommandContext& context, CommandId) {
  if (ChooseBackgroundBitmap(context.area, context.dialogs, context.pictures)) {
    context.repaint.Redraw();
  }
}

void PasteBackgroundBitmap(const PictureCommandContext& context, CommandId) {
  context.area.BackgroundPicture = context.clipboard.Bitmap();
  context.repaint.Redraw();
}

void ClearBackgroundBitmap(const PictureCommandContext& context, CommandId) {
  context.area.BackgroundPicture.reset();
  context.repaint.Redraw();
}

void CopyAreaBitmap(const PictureCommandContext& context, CommandId) {
  context.clipboard.SetBitmap(context.area.PersistentImage);
}

void ExportBitmap(const PictureCommandContext& context, CommandId) {
  ExportShapeBitmap(context.document, context.display, context.area, context.dialogs,
                    context.pictures);
}

void ExportOutline(const PictureCommandContext& context, CommandId) {
  ExportShapeOutline(context.document.DrawingObjects, context.display.ShapeColour,
                     context.dialogs);
}

}  // namespace morvane::commands
