// The editor's load and close sequences.
#include "shell/main_win.h"

#include "document/document_commands.h"
#include "shell/choices.h"
#include "shell/command_line.h"
#include "shell/commands/command_table.h"
#include "shell/edit_mode.h"
#include "shell/upgrade_wizard.h"
#include "support/file_io.h"

namespace morvane {

void MainWin::Load(SettingsStore& store, const std::vector<std::string>& arguments) {
  state_.stored.store = &store;
  state_.settings.Drawing.CurrentMethod = CombineMethod::Or;
  state_.document.Saved = true;
  state_.document.Changes.Notify(DocumentChange::Saved);
  painter_.LockResize(true);
  // The empty shape at start-up is the one New makes: the same caption.
  view_.SetCaption(kUntitledCaption);

  const WriterSettings screen = view_.ScreenFacts();
  state_.settings = LoadEditorSettings(store, {screen.ScreenWidthTwips, screen.ScreenHeightTwips});
  // The Draw menu's tools show the stored preferences; the document is
  // saved as the kind last chosen.
  ShowChoices(state_.layout.Bar(), state_.settings);
  state_.document.FileKind = FileKindFromNumber(state_.settings.FileKind);
  LoadRecentFiles(store, state_.recent);
  recentTools_.Show();
  state_.layout.CaptureOriginalLayout();

  const CommandLine commandLine = ParseCommandLine(arguments);
  state_.stored.savedLayoutsMayLoad = !commandLine.RestoreOriginalLayout;
  if (commandLine.NoZoomWindow) zoom_.Disable();
  if (commandLine.Upgrade) ForgetUpgradeAnswers(store);
  settingsKeeper_.Remember(state_.settings, ZoomUse(), state_.recent);
  if (!commandLine.FileName.empty()) OpenCommandLineFile(commandLine.FileName);

  if (!commandLine.RestoreOriginalLayout) {
    state_.layout.LoadSaved([this](const std::string& text) { ShowWarning(text); });
  }
  state_.layout.BringUpToDate();
  recentTools_.Show();

  if (!zoom_.Disabled()) {
    zoom_.FillZoomLevelCombo();
    zoom_.LoadWindow(screen.TwipsPerPixelX, screen.TwipsPerPixelY);
  }
  zoom_.ShowZoomWindowAsChecked();
  // An older layout lacks this version's commands: offer to reset the bands
  // that would show them.
  UpgradeWizard upgrade(Bar(), state_.layout.OriginalLayout(), store);
  if (!upgrade.IsEmpty()) view_.ShowUpgradeWizard(upgrade);
  if (upgrade.Upgraded()) recentTools_.Show();
  // A layout saved during edit mode shows the edit bar: it comes back in
  // drawing mode.
  const Band* editBar = Bar().FindBand("Edit Bar");
  if (Bar().Checked(KeyOf(CommandId::EditMode)) || (editBar != nullptr && editBar->Visible)) {
    editMode_.Leave();
  }
  if (!commandLine.NoSubclassing) view_.InstallActivationHook();
  view_.ShowWindow();
  events_.ProcessPendingEvents();
  if (recovery_) recovery_->OfferRestore();
  if (!commandLine.NoTipWindow && state_.settings.ShowTips) view_.ShowTipOfTheDay(store, false);
  RunCommand(CommandId::Rectangle);
  RunCommand(CommandId::Or);
  painter_.LockResize(false);
  Redraw();
}

void MainWin::OpenCommandLineFile(const std::string& fileName) {
  if (FileExists(fileName)) {
    files_.OpenAtStartUp(fileName);
    return;
  }
  const std::string message = MissingFileMessage(fileName);
  const bool invalidSwitch = message.starts_with('\'');
  dialogs_.ShowMessage({message, std::string(kProgramTitle),
                        invalidSwitch ? MessageIcon::None : MessageIcon::Warning,
                        MessageButtons::Ok, 1});
}

bool MainWin::QueryClose() {
  if (state_.document.SaveInProgress) return false;
  if (!ConfirmSaveFirst(state_.document, files_, dialogs_, "exiting")) return false;
  if (!state_.stored.deleted && state_.stored.store != nullptr) {
    SettingsStore& store = *state_.stored.store;
    state_.settings.FileKind = NumberOfFileKind(state_.document.FileKind);
    settingsKeeper_.Write(store, state_.settings, ZoomUse(), state_.recent);
    // The program closes all the same; the user learns what was not kept.
    for (const Status& kept : {state_.layout.Save(), store.Flush()}) {
      if (!kept) {
        dialogs_.ShowMessage({kept.message(), std::string(kProgramTitle), MessageIcon::Error,
                              MessageButtons::Ok, 1});
      }
    }
  }
  view_.RemoveActivationHook();
  if (recovery_) recovery_->Finish();
  return true;
}

void MainWin::EnableCrashRecovery(std::unique_ptr<DelayTimer> timer, std::string folder) {
  recoveryTimer_ = std::move(timer);
  recovery_ = std::make_unique<CrashRecovery>(state_.document, view_, dialogs_, *recoveryTimer_,
                                              std::move(folder));
}

void MainWin::KeepChangedSettings() {
  if (state_.stored.deleted || state_.stored.store == nullptr) return;
  state_.settings.FileKind = NumberOfFileKind(state_.document.FileKind);
  // A store that cannot be written now is reported at close, when the
  // settings are written for the last time.
  SettingsStore& store = *state_.stored.store;
  if (settingsKeeper_.WriteChanged(store, state_.settings, ZoomUse(), state_.recent)) {
    (void)store.Flush();
  }
}

ZoomWindowUse MainWin::ZoomUse() const {
  return zoom_.Disabled() ? ZoomWindowUse::Disabled : ZoomWindowUse::Enabled;
}

}  // namespace morvane
