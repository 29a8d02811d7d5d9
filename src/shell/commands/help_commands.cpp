// The Help menu's commands.
#include "shell/commands/command_handlers.h"
#include "shell/main_win.h"

namespace morvane::commands {

void ShowHelpContents(const WindowCommandContext& context, CommandId) {
  context.view.ShowHelpContents();
}

void EnterWhatsThisMode(const LegacyCommandContext& context, CommandId) {
  context.win.Help().EnterWhatsThisMode();
}

// A second reset has nothing left to remove: it only beeps.
void ResetAllSettings(const LegacyCommandContext& context, CommandId) {
  MainWin& win = context.win;
  SettingsLifetime& stored = win.Stored();
  if (stored.store == nullptr) return;
  const ResetOutcome outcome = morvane::ResetAllSettings(*stored.store, win.Dialogs(),
                                                         win.Layout().Folder(), stored.deleted);
  if (outcome == ResetOutcome::AlreadyReset) win.View().Beep();
}

void ShowAboutBox(const WindowCommandContext& context, CommandId) {
  context.view.ShowAboutBox();
}

void ShowTipOfTheDay(const LegacyCommandContext& context, CommandId) {
  MainWin& win = context.win;
  if (SettingsStore* store = win.Stored().store) win.View().ShowTipOfTheDay(*store, true);
}

}  // namespace morvane::commands
