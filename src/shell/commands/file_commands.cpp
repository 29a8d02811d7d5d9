// The File menu's commands.
#include "shell/commands/command_handlers.h"
#include "shell/code_export.h"

namespace morvane::commands {

// New, Open and Save only forward to context.files; nothing is checked here.
void New(const FileCommandContext& context, CommandId) { context.files.New(); }

void Open(const FileCommandContext& context, CommandId) { context.files.Open(); }

void Save(const FileCommandContext& context, CommandId) { context.files.Save(); }

void Modify(const FileCommandContext& context, CommandId) { context.files.ModifyForm(""); }

// Exit uses the window context and only asks the view to close the window.
void Exit(const WindowCommandContext& context, CommandId) { context.view.CloseWindow(); }

void ExportCode(const FileCommandContext& context, CommandId) {
  ExportShapeCode(context.document, context.dialogs);
}

void OpenRecentFile(const FileCommandContext& context, CommandId id) {
  // The position is 1-based and counted from History1: History1 gives 1, and an id three past it
  // gives 4.
  const int position = 1 + static_cast<int>(id) - static_cast<int>(CommandId::History1);
  context.files.OpenRecentFile(context.recent.PathAt(position));
}

}  // namespace morvane::commands
