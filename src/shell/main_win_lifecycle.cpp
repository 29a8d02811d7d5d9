// The editor's load and close sequences.
#include "shell/main_win.h"

#include <filesystem>
#include <system_error>

#include "document/document_commands.h"
#include "shapefiles/open_shape_file.h"
#include "shell/command_line.h"
#include "support/file_io.h"

namespace morvane {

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

  ZoomFactor = static_cast<int16_t>(2 + Settings.ZoomLevel);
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
  Document.FileKind = Settings.FileKind;
}

void MainWin::OpenCommandLineFile(const std::string& fileName) {
  if (FileExists(fileName)) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(fileName, error);
    const std::string path = error ? fileName : absolute.string();
    AddRecentFile(path);
    OpenShapeFile(fileContext_, path);
    return;
  }
  const std::string message = MissingFileMessage(fileName);
  const bool invalidSwitch = message.starts_with('\'');
  dialogs_.ShowMessage({message, std::string(kProgramTitle),
                        invalidSwitch ? MessageIcon::None : MessageIcon::Warning,
                        MessageButtons::Ok, 1});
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
  Settings.FileKind = Document.FileKind;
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
  return true;
}

}  // namespace morvane
