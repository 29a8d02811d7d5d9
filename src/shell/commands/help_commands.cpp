// The Help menu's commands.
#include "shell/commands/command_handlers.h"
#include "shell/main_win.h"

namespace morvane::commands {

void ShowHelpContents(MainWin& win, CommandId) { win.View().ShowHelpContents(); }

void EnterWhatsThisMode(MainWin& win, CommandId) { win.Help().EnterWhatsThisMode(); }

// A second reset has nothing left to remove: it only beeps.
void ResetAllSettings(MainWin& win, CommandId) {
  SettingsLifetime& stored = win.Stored();
  if (stored.store == nullptr) return;
  const ResetOutcome outcome = morvane::ResetAllSettings(*stored.store, win.Dialogs(),
                                                         win.Layout().Folder(), stored.deleted);
  if (outcome == ResetOutcome::AlreadyReset) win.View().Beep();
}

void ShowAboutBox(MainWin& win, CommandId) { win.View().ShowAboutBox(); }

void ShowTipOfTheDay(MainWin& win, CommandId) {
  if (SettingsStore* store = win.Stored().store) win.View().ShowTipOfTheDay(*store, true);
}

}  // namespace morvane::commands
