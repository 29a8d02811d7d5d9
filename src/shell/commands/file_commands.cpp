// The File menu's commands.
#include "shell/commands/command_handlers.h"
#include "shell/code_export.h"
#include "shell/main_win.h"

namespace morvane::commands {

void New(const LegacyCommandContext& context, CommandId) { context.win.Files().New(); }

void Open(const LegacyCommandContext& context, CommandId) { context.win.Files().Open(); }

void Save(const LegacyCommandContext& context, CommandId) { context.win.Files().Save(); }

void Modify(const LegacyCommandContext& context, CommandId) { context.win.Files().ModifyForm(""); }

void Exit(const LegacyCommandContext& context, CommandId) { context.win.View().CloseWindow(); }

void ExportCode(const LegacyCommandContext& context, CommandId) {
  ExportShapeCode(context.win.Document(), context.win.Dialogs());
}

void OpenRecentFile(const LegacyCommandContext& context, CommandId id) {
  MainWin& win = context.win;
  const int position = 1 + static_cast<int>(id) - static_cast<int>(CommandId::History1);
  win.Files().OpenRecentFile(win.Recent().PathAt(position));
}

}  // namespace morvane::commands
