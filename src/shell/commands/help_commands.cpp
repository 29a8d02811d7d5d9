// The Help menu's commands.
#include "shell/commands/command_handlers.h"
#include "shell/editor_settings.h"

namespace morvane::commands {

// This handler and ShowAboutBox take the window context and only forward to the view.
void ShowHelpContents(const WindowCommandContext& context, CommandId) {
  context.view.ShowHelpContents();
}

void EnterWhatsThisMode(const HelpCommandContext& context, CommandId) {
  context.help.EnterWhatsThisMode();
}

// A second reset has nothing left to remove: it only beeps.
void ResetAllSettings(const HelpCommandContext& context, CommandId) {
  SettingsLifetime& stored = context.stored;
  // With no settings store, nothing is reset and nothing beeps.
  if (stored.store == nullptr) return;
  // Qualified with morvane:: because the unqualified name would find this command itself first.
  const ResetOutcome outcome = morvane::ResetAllSettings(*stored.store, context.dialogs,
                                                         context.layout.Folder(), stored.deleted);
  if (outcome == ResetOutcome::AlreadyReset) context.view.Beep();
}

void ShowAboutBox(const WindowCommandContext& context, CommandId) {
  context.view.ShowAboutBox();
}

void ShowTipOfTheDay(const HelpCommandContext& context, CommandId) {
  // The tip is shown only when a settings store exists.
  if (SettingsStore* store = context.stored.store) context.view.ShowTipOfTheDay(*store, true);
}

}  // namespace morvane::commands
