// MainWin: the editor's state and operations behind its main window: the
// document, the drawing area, the tools and bands, the recent files, the
// drawing tools, and the commands that tie them together.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "display/display_preferences.h"
#include "display/drawing_area.h"
#include "document/shape_document.h"
#include "editing/drawing_tools.h"
#include "ports/event_pump.h"
#include "ports/user_dialogs.h"
#include "shapefiles/shape_file_context.h"
#include "shapefiles/shape_file_host.h"
#include "shell/command_bar.h"
#include "ports/settings_store.h"
#include "shell/editor_settings.h"
#include "shell/main_win_view.h"
#include "shell/recent_files.h"

namespace morvane {

class MainWin : public ShapeFileHost, public DrawingToolsHost {
 public:
  MainWin(MainWinView& view, UserDialogs& dialogs, EventPump& events);
  MainWin(const MainWin&) = delete;
  MainWin& operator=(const MainWin&) = delete;

  ShapeDocument Document;
  DrawingArea Area;
  DisplayPreferences Preferences;
  DrawingToolSettings ToolSettings;
  CommandBar Bar;
  RecentFiles Recent;
  bool ResizeLock = false;
  bool InEditMode = false;
  // Edit mode's current object: its position from 1, and the object itself.
  int16_t CurrentIndex = 0;
  DrawingObjectRef CurrentObject;
  // The object the shape clipboard holds; none until one is copied.
  DrawingObjectRef ClipboardObject;
  // The stored preferences and placements; the view applies the placement
  // when it shows the window and keeps it current while it is normal.
  EditorSettings Settings;
  bool NoZoom = false;
  // What's This mode is on: tool clicks and hovers show help instead.
  bool WhatsThisActive = false;
  // A band is shown as a pop-up menu for What's This help.
  bool PopupHelpShowing = false;
  bool DeleteSettings = false;
  bool ESavedSets = true;
  int16_t ZoomFactor = 2;
  CommandBarLayout OriginalLayout;
  // Where the saved layouts ("Default.lyt") live; empty: none are loaded or saved.
  std::filesystem::path LayoutFolder;

  // The load sequence: stored settings, recent files, the command line
  // (already split into arguments), the first tools and the first Redraw.
  void Load(SettingsStore& store, const std::vector<std::string>& arguments);
  // The close request: asks to save unsaved changes and writes the settings
  // back. False when the user chose to stay.
  bool QueryClose();

  // Runs a command key as a click on its tool.
  void RunCommand(std::string_view key);
  // A key-down in the main window: key code and shift mask (1 Shift, 2 Ctrl, 4 Alt).
  void KeyDown(int keyCode, int shift);
  // Mouse events of the drawing area; they draw new objects outside edit mode.
  void MouseDown(const PointerEvent& event);
  void MouseMove(const PointerEvent& event);
  void MouseUp(const PointerEvent& event);
  void PointerLeftArea() { tools_.PointerLeft(); }
  // The drawing area's new inner size; redraws unless ResizeLock is set.
  void ResizeDrawingArea(int innerWidth, int innerHeight);
  // The pointer is over a tool (its description goes to the status bar) or
  // has left it.
  void ToolHover(std::string_view key);
  void ToolLeave();
  // The main window became the active window, or stopped being it: the
  // zoom window shows only while the editor is active.
  void Activated();
  void Deactivated();
  // The platform's context-help mode has ended.
  void WhatsThisModeEnded() { WhatsThisActive = false; }
  // Events of the bands' input tools and of the bands themselves.
  void ToolTextChanged(std::string_view key);
  void ZoomLevelChanged();
  void BandReset(std::string_view name);
  void BandClosed(std::string_view name);
  // Fills "ZLevel" with the zoom factors 1:2 to 1:9 and selects ZoomFactor.
  void FillZoomLevelCombo();
  // Sets the enabled state of every tool of the named band.
  void SetBandToolsEnabled(std::string_view bandName, bool enabled);
  // Leaves edit mode: the drawing tools and bands come back. Also run when
  // the last object is deleted in edit mode.
  void LeaveEditMode();
  // Loads the object at CurrentIndex into the editor.
  void ShowCurrentObject();
  // The edge tracer's hand-over: its current outline as a new polygon (the
  // points move out of tracerPoints), and one rectangle of its rectangle
  // fill, each with the tracer's combine method. False, with a message, when
  // the shape cannot take it.
  bool ReadTracedEdges(std::vector<PolyPoint>& tracerPoints, int32_t method);
  bool AddRectFillRectangle(int16_t left, int16_t top, int16_t right, int16_t bottom,
                            int32_t method);
  // Opens path as the Open command does after its dialog.
  bool OpenFromCommand(const std::string& path);

  const DrawingTools& Tools() const { return tools_; }
  const std::string& StatusText() const { return statusText_; }

  // DocumentHost, ShapeFileHost and DrawingToolsHost.
  void SetCaption(std::string_view caption) override;
  void ClearBackground() override;
  void Redraw() override;
  void SetToolEnabled(std::string_view key, bool enabled) override;
  bool SaveShape() override;
  void ShowFormBackground(const FormHeader& header) override;
  void AddRecentFile(const std::string& path) override;
  void ShowSaveProgress(int maximum) override { view_.ShowSaveProgress(maximum); }
  void SetSaveProgress(int value) override { view_.SetSaveProgress(value); }
  void HideSaveProgress() override { view_.HideSaveProgress(); }
  void SetStatusText(std::string_view text) override;
  bool ModifyForm(const std::string& path, const WriterSettings& screen) override;
  void SetReadout(std::string_view caption, ReadoutImage image) override;
  void CaptureMouse(bool captured) override { view_.CaptureMouse(captured); }
  void OverlayChanged() override { view_.OverlayChanged(); }
  void UpdateZoomWindow() override {}
  void ClearZoomWindow() override {}
  bool PointerOverFloatingWindow() override { return false; }

 private:
  void OpenCommand();
  void OpenRecentFile(int position);
  void ResetUndoAfterOpening();
  void ReportUnknownCommand(std::string_view key);
  void ShowToolHelp(std::string_view key);
  void ShowWarning(const std::string& text);
  void EnterWhatsThisMode();
  // Unless the zoom window is off for this run, it shows exactly when the
  // "ShowZoom" tool is checked.
  void ShowZoomWindowAsChecked();
  void ChooseCheckedPair(std::string_view chosen, std::string_view partner);
  void ChooseObjectType(int16_t type);
  void ChooseMethod(int16_t method);
  void ChooseFillMode(bool alternate);
  void SwitchEditMode();
  void EnterEditMode();
  void JumpToObject(double number);
  void ShowRecentFileTools();
  void ApplyStoredPreferences();
  void CollectPreferencesForSaving();
  void OpenCommandLineFile(const std::string& fileName);
  void LoadSavedLayout();
  void SaveCurrentLayout();

  SettingsStore* settingsStore_ = nullptr;
  MainWinView& view_;
  UserDialogs& dialogs_;
  EventPump& events_;
  ShapeFileContext fileContext_;
  DrawingTools tools_;
  std::string statusText_;
};

}  // namespace morvane
