// The File menu's commands.
#include "shell/commands/command_handlers.h"
#include "shell/code_export.h"
#include "shell/main_win.h"

namespace morvane::commands {

void New(MainWin& win, CommandId) { win.Files().New(); }

void Open(MainWin& win, CommandId) { win.Files().Open(); }

void Save(MainWin& win, CommandId) { win.Files().Save(); }

void Modify(MainWin& win, CommandId) { win.Files().ModifyForm(""); }

void Exit(MainWin& win, CommandId) { win.View().CloseWindow(); }

void ExportCode(MainWin& win, CommandId) { ExportShapeCode(win.Document(), win.Dialogs()); }

void OpenRecentFile(MainWin& win, CommandId id) {
  const int position = 1 + static_cast<int>(id) - static_cast<int>(CommandId::History1);
  win.Files().OpenRecentFile(win.Recent().PathAt(position));
}

}  // namespace morvane::commands
