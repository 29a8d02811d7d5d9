// The editor's load and close sequences.
#include "shell/main_win.h"

#include <filesystem>
#include <system_error>

#include "document/document_commands.h"
#include "shapefiles/open_shape_file.h"
#include "shell/command_line.h"
#include "shell/layout_file.h"
#include "shell/upgrade_wizard.h"
#include "support/file_io.h"

namespace morvane {
namespace {

constexpr std::string_view kDefaultLayoutFile = "Default.lyt";
constexpr std::string_view kLayoutLoadFailed =
    "The normal saved layout file could not be loaded.  This may either be because the file has "
    "been corrupted, or because your version of ActBar.ocx is not 1,0,6,4.  Please download it "
    "from ";
constexpr std::string_view kToolbarControlAddress = "https://morvane.example.org/toolbars/";

}  // namespace

void MainWin::Load(SettingsStore& store, const std::vector<std::string>& arguments) {
  settingsStore_ = &store;
  ToolSettings.CurrentMethod = Methods::Or;
  Document.Saved = true;
  ResizeLock = true;

  const WriterSettings screen = view_.ScreenFacts();
  Settings = LoadEditorSettings(store, {screen.ScreenWidthTwips, screen.ScreenHeightTwips});
  ApplyStoredPreferences();
  LoadRecentFiles(store, Recent);
  ShowRecentFileTools();
  OriginalLayout = Bar.CaptureLayout();

  const CommandLine commandLine = ParseCommandLine(arguments);
  if (commandLine.RestoreOriginalLayout) ESavedSets = false;
  if (commandLine.NoZoomWindow) NoZoom = true;
  if (commandLine.Upgrade) ForgetUpgradeAnswers(store);
  if (!commandLine.FileName.empty()) OpenCommandLineFile(commandLine.FileName);

  if (ESavedSets) LoadSavedLayout();
  // Layouts saved before the zoom band existed get it back; and the band
  // once called "Navigation Bar" is the "Edit Bar" now.
  if (Bar.FindBand("Zoom") == nullptr) (void)Bar.RestoreBand(OriginalLayout, "Zoom");
  if (Bar.FindBand("Navigation Bar") != nullptr) (void)Bar.RenameBand("Navigation Bar", "Edit Bar");
  ShowRecentFileTools();

  ZoomFactor = static_cast<int16_t>(2 + Settings.ZoomLevel);
  if (!NoZoom) FillZoomLevelCombo();
  ShowZoomWindowAsChecked();
  // An older layout lacks this version's commands: offer to reset the bands
  // that would show them.
  UpgradeWizard upgrade(Bar, OriginalLayout, store);
  if (!upgrade.IsEmpty()) view_.ShowUpgradeWizard(upgrade);
  if (upgrade.Upgraded()) ShowRecentFileTools();
  // A layout saved during edit mode shows the edit bar: it comes back in
  // drawing mode.
  const Band* editBar = Bar.FindBand("Edit Bar");
  if (Bar.Checked("EditMode") || (editBar != nullptr && editBar->Visible)) {
    Bar.SetChecked("EditMode", false);
    LeaveEditMode();
  }
  view_.ShowWindow();
  events_.ProcessPendingEvents();
  if (!commandLine.NoTipWindow && Settings.ShowTips) view_.ShowTipOfTheDay(store, false);
  RunCommand("Rectangle");
  RunCommand("OR");
  ResizeLock = false;
  Redraw();
}

void MainWin::ApplyStoredPreferences() {
  const bool twoClick = Settings.Drawing == DrawMode::TwoClick;
  ChooseCheckedPair(twoClick ? "TwoClick" : "ClickDrag", twoClick ? "ClickDrag" : "TwoClick");
  ToolSettings.Style = twoClick ? DrawingStyle::TwoClick : DrawingStyle::ClickDrag;

  const bool alternate = Settings.PolygonFillMode == PolygonFill::Alternate;
  ChooseCheckedPair(alternate ? "PolyAlternate" : "PolyWinding",
                    alternate ? "PolyWinding" : "PolyAlternate");
  ToolSettings.PolyAlternate = alternate;

  ChooseCheckedPair(Settings.CenterCircles ? "CenterCircles" : "NormalCircle",
                    Settings.CenterCircles ? "NormalCircle" : "CenterCircles");
  ToolSettings.CenterCircles = Settings.CenterCircles;

  ChooseCheckedPair(Settings.FilledShapes ? "FilledShapes" : "OutlinedShapes",
                    Settings.FilledShapes ? "OutlinedShapes" : "FilledShapes");
  Preferences.FilledShapes = Settings.FilledShapes;

  Preferences.ShapeColour = Settings.ShapeColour;
  ToolSettings.LineColour = Settings.LineColour;
  Preferences.GridColour = Settings.GridColour;
  Document.FileKind = FileKindFromNumber(Settings.FileKind);
}

void MainWin::OpenCommandLineFile(const std::string& fileName) {
  if (FileExists(fileName)) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(fileName, error);
    const std::string path = error ? fileName : absolute.string();
    AddRecentFile(path);
    OpenShapeFile(fileContext_, path, view_.ScreenFacts());
    return;
  }
  const std::string message = MissingFileMessage(fileName);
  const bool invalidSwitch = message.starts_with('\'');
  dialogs_.ShowMessage({message, std::string(kProgramTitle),
                        invalidSwitch ? MessageIcon::None : MessageIcon::Warning,
                        MessageButtons::Ok, 1});
}

void MainWin::LoadSavedLayout() {
  if (LayoutFolder.empty()) return;
  const std::filesystem::path path = LayoutFolder / kDefaultLayoutFile;
  if (!FileExists(path.string())) return;
  Expected<CommandBarLayout> layout = LoadLayoutFile(path.string());
  if (layout && Bar.RestoreLayout(*layout)) return;
  ShowWarning(std::string(kLayoutLoadFailed) + std::string(kToolbarControlAddress));
  (void)Bar.RestoreLayout(OriginalLayout);
}

void MainWin::SaveCurrentLayout() {
  if (LayoutFolder.empty()) return;
  std::error_code ignored;
  std::filesystem::create_directories(LayoutFolder, ignored);
  // A layout that cannot be written is only a lost arrangement of toolbars;
  // the close goes on.
  (void)SaveLayoutFile(Bar.CaptureLayout(), (LayoutFolder / kDefaultLayoutFile).string());
}

void MainWin::CollectPreferencesForSaving() {
  Settings.Drawing = Bar.Checked("TwoClick") ? DrawMode::TwoClick : DrawMode::ClickDrag;
  Settings.PolygonFillMode =
      Bar.Checked("PolyAlternate") ? PolygonFill::Alternate : PolygonFill::Winding;
  Settings.CenterCircles = Bar.Checked("CenterCircles");
  Settings.FilledShapes = Bar.Checked("FilledShapes");
  Settings.ShapeColour = Preferences.ShapeColour;
  Settings.LineColour = ToolSettings.LineColour;
  Settings.GridColour = Preferences.GridColour;
  Settings.FileKind = NumberOfFileKind(Document.FileKind);
  Settings.ZoomLevel = static_cast<int16_t>(ZoomFactor - 2);
}

bool MainWin::QueryClose() {
  if (Document.SaveInProgress) return false;
  if (!ConfirmSaveFirst(Document, *this, dialogs_, "exiting")) return false;
  if (DeleteSettings || settingsStore_ == nullptr) return true;
  CollectPreferencesForSaving();
  SaveMainWindowSettings(*settingsStore_, Settings,
                         NoZoom ? ZoomWindowUse::Disabled : ZoomWindowUse::Enabled);
  SaveRecentFiles(*settingsStore_, Recent);
  SaveCurrentLayout();
  return true;
}

}  // namespace morvane
