// The Tools menu's commands.
#include "document/document_commands.h"
#include "shell/commands/command_handlers.h"
#include "shell/commands/command_table.h"
#include "shell/edit_mode.h"
#include "shell/select_colours.h"
#include "shell/snap_grid.h"
#include "shell/try_window.h"

namespace morvane::commands {

void Undo(const HistoryCommandContext& context, CommandId) { UndoLast(context.document); }

void Redo(const HistoryCommandContext& context, CommandId) { RedoLast(context.document); }

void SwitchEditMode(const EditBarCommandContext& context, CommandId) {
  if (context.drawing.DrawingInProgress) return;
  if (context.edit.Active()) {
    context.editMode.Leave();
    return;
  }
  context.editMode.Enter();
}

void TogglePreviewClipped(const PreferenceCommandContext& context, CommandId) {
  DisplayPreferences& display = context.settings.Display;
  display.PreviewClipped = !display.PreviewClipped;
  context.bar.SetChecked(KeyOf(CommandId::PreviewClipped), display.PreviewClipped);
  // Back from the clipped preview the whole area shows again.
  if (!display.PreviewClipped) context.area.WindowRegion.reset();
  context.repaint.Redraw();
}

void ShowSnapGrid(const PreferenceCommandContext& context, CommandId) {
  SnapGrid dialog(context.settings, context.dialogs);
  context.view.ShowSnapGrid(dialog);
  context.repaint.Redraw();
}

// The previews and new lines take the line colour whatever the user chose.
void ShowSelectColours(const PreferenceCommandContext& context, CommandId) {
  SelectColours dialog(context.settings, context.dialogs);
  context.view.ShowSelectColours(dialog);
  context.repaint.Redraw();
}
// Modeless: the editor stays usable while the tracer is open.
void ShowEdgeTracer(const WindowCommandContext& context, CommandId) {
  context.view.ShowEdgeTracer();
}

void TryWindow(const PictureCommandContext& context, CommandId) {
  const std::optional<TryWindowScene> scene =
      PrepareTryWindow(context.document.DrawingObjects, context.display.ShapeColour,
                       context.area.BackgroundPicture, context.dialogs);
  if (scene) context.view.ShowTryWindow(*scene);
}

}  // namespace morvane::commands
