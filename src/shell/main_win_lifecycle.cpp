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
  store_ = &store;
  settings_.Drawing.CurrentMethod = CombineMethod::Or;
  document_.Saved = true;
  host_.LockResize(true);

  const WriterSettings screen = view_.ScreenFacts();
  settings_ = LoadEditorSettings(store, {screen.ScreenWidthTwips, screen.ScreenHeightTwips});
  ApplyStoredPreferences();
  LoadRecentFiles(store, recent_);
  host_.ShowRecentFileTools();
  layout_.CaptureOriginalLayout();

  const CommandLine commandLine = ParseCommandLine(arguments);
  if (commandLine.NoZoomWindow) zoom_.Disable();
  if (commandLine.Upgrade) ForgetUpgradeAnswers(store);
  if (!commandLine.FileName.empty()) OpenCommandLineFile(commandLine.FileName);

  if (!commandLine.RestoreOriginalLayout) layout_.LoadSaved();
  BringLayoutUpToDate();
  host_.ShowRecentFileTools();

  zoom_.SetFactor(static_cast<int16_t>(2 + settings_.ZoomLevel));
  if (!zoom_.Disabled()) zoom_.FillZoomLevelCombo();
  zoom_.ShowZoomWindowAsChecked();
  // An older layout lacks this version's commands: offer to reset the bands
  // that would show them.
  UpgradeWizard upgrade(Bar(), layout_.OriginalLayout(), store);
  if (!upgrade.IsEmpty()) view_.ShowUpgradeWizard(upgrade);
  if (upgrade.Upgraded()) host_.ShowRecentFileTools();
  // A layout saved during edit mode shows the edit bar: it comes back in
  // drawing mode.
  const Band* editBar = Bar().FindBand("Edit Bar");
  if (Bar().Checked(KeyOf(CommandId::EditMode)) || (editBar != nullptr && editBar->Visible)) {
    LeaveEditMode(*this);
  }
  view_.ShowWindow();
  events_.ProcessPendingEvents();
  if (!commandLine.NoTipWindow && settings_.ShowTips) view_.ShowTipOfTheDay(store, false);
  RunCommand(CommandId::Rectangle);
  RunCommand(CommandId::Or);
  host_.LockResize(false);
  Redraw();
}

// Layouts saved before the zoom band existed get it back; and the band once
// called "Navigation Bar" is the "Edit Bar" now.
void MainWin::BringLayoutUpToDate() {
  CommandBar& bar = Bar();
  if (bar.FindBand("Zoom") == nullptr) (void)bar.RestoreBand(layout_.OriginalLayout(), "Zoom");
  if (bar.FindBand("Navigation Bar") != nullptr) (void)bar.RenameBand("Navigation Bar", "Edit Bar");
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

// The tools of the Draw menu show the stored preferences; the document is
// saved as the kind last chosen.
void MainWin::ApplyStoredPreferences() {
  document_.FileKind = FileKindFromNumber(settings_.FileKind);
  ShowChoices(*this);
}

void MainWin::CollectPreferencesForSaving() {
  settings_.FileKind = NumberOfFileKind(document_.FileKind);
  settings_.ZoomLevel = static_cast<int16_t>(zoom_.Factor() - 2);
}

bool MainWin::QueryClose() {
  if (document_.SaveInProgress) return false;
  if (!ConfirmSaveFirst(document_, host_, dialogs_, "exiting")) return false;
  if (settingsDeleted_ || store_ == nullptr) return true;
  CollectPreferencesForSaving();
  SaveMainWindowSettings(*store_, settings_,
                         zoom_.Disabled() ? ZoomWindowUse::Disabled : ZoomWindowUse::Enabled);
  SaveRecentFiles(*store_, recent_);
  layout_.Save();
  return true;
}

}  // namespace morvane
