// MainWin: the editor behind its main window. Over the state its runner
// owns (the document, the drawing area, the preferences, the toolbar
// layout, the recent files, the edit session) it composes the parts that
// act (the file commands, the drawing tools, the editors of edit mode, the
// zoom controls and context help), runs the command table's handlers and
// forwards the window's events to the part they are for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/area_background.h"
#include "display/display_preferences.h"
#include "editing/drawing_tools.h"
#include "editing/edit_frame.h"
#include "editing/graphical_editor.h"
#include "ports/delay_timer.h"
#include "ports/event_pump.h"
#include "ports/settings_store.h"
#include "ports/user_dialogs.h"
#include "shapefiles/file_commands.h"
#include "shell/area_painter.h"
#include "shell/commands/command_id.h"
#include "shell/context_help.h"
#include "shell/crash_recovery.h"
#include "shell/edit_mode.h"
#include "shell/editor_state.h"
#include "shell/main_win_view.h"
#include "shell/readout_tool.h"
#include "shell/recent_file_tools.h"
#include "shell/settings_keeper.h"
#include "shell/tool_states.h"
#include "shell/undo_redo_tools.h"
#include "shell/zoom_controls.h"

namespace morvane {

struct CommandContexts;

class MainWin {
 public:
  // state outlives the editor, and serves this one only: the editor listens
  // to its document's changes from here on.
  MainWin(EditorState& state, MainWinView& view, UserDialogs& dialogs, EventPump& events);
  MainWin(const MainWin&) = delete;
  MainWin& operator=(const MainWin&) = delete;
  ~MainWin();

  // The load sequence: stored settings, recent files, the command line
  // (already split into arguments), the saved layout, the first tools and
  // the first Redraw.
  void Load(SettingsStore& store, const std::vector<std::string>& arguments);
  // The close request: asks to save unsaved changes, writes the settings
  // back and takes the activation hook off. False when the user chose to stay.
  bool QueryClose();
  // Keeps copies of the unsaved shape in folder, timed by timer, and offers
  // at Load the copy an editor left when it stopped. Call before Load: the
  // copies follow the document's changes from then on.
  void EnableCrashRecovery(std::unique_ptr<DelayTimer> timer, std::string folder);
  // Writes the settings and recent files that changed since the store last
  // received them, so an editor that stops without closing loses none.
  // Nothing is written before Load or after "Reset all settings".
  void KeepChangedSettings();

  // Runs a command as a click on its tool; a key the command table lacks is
  // reported as an unknown command. A command that runs out of memory is
  // told as a shape too large to draw, and the editor goes on.
  void RunCommand(std::string_view key);
  void RunCommand(CommandId id);
  // "Unknown Command: " and the key, as every window's dispatcher says it.
  void ReportUnknownCommand(std::string_view key);
  // A key-down in the main window: its key code and the modifiers held.
  void KeyDown(int keyCode, KeyModifiers modifiers);
  // The keyboard focus is in a text field, whose keys are its own.
  void SetTextFieldFocused(bool focused) { textFieldFocused_ = focused; }

  // A file dropped on the drawing area opens as Open opens it. Drops are
  // refused (false) while a file is written, a gesture is armed or edit
  // mode is on, where a new document would pull the shape away.
  bool AcceptsDrop() const;
  void DropFile(const std::string& path);

  // Events of the drawing area; outside edit mode they draw new objects.
  void MouseDown(const PointerEvent& event);
  void MouseMove(const PointerEvent& event);
  void MouseUp(const PointerEvent& event);
  void PointerLeftArea();
  // The drawing area's new inner size; redraws unless resizing is locked.
  void ResizeDrawingArea(int innerWidth, int innerHeight);

  // Events of the bands and their tools.
  void ToolHover(std::string_view key) { help_.ToolHover(key); }
  void ToolLeave() { help_.ToolLeave(); }
  void ToolTextChanged(std::string_view key);
  void ZoomLevelChanged();
  void BandReset(std::string_view name);
  void BandClosed(std::string_view name) { state_.layout.BandClosed(name); }
  // The editor became the active window, or stopped being it.
  void Activated() { zoom_.Activated(); }
  void Deactivated() { zoom_.Deactivated(); }
  void WhatsThisModeEnded() { help_.WhatsThisModeEnded(); }

  // Composes the document and paints it from scratch.
  void Redraw() { painter_.Redraw(); }
  void ShowWarning(const std::string& text);

  // The edge tracer's hand-over: its current outline as a new polygon (the
  // points move out of tracerPoints), and one rectangle of its rectangle
  // fill, each with the tracer's combine method. False, with a message, when
  // the shape cannot take it.
  bool ReadTracedEdges(std::vector<PolyPoint>& tracerPoints, CombineMethod method);
  bool AddRectFillRectangle(int16_t left, int16_t top, int16_t right, int16_t bottom,
                            CombineMethod method);

  // The parts.
  ShapeDocument& Document() { return state_.document; }
  const ShapeDocument& Document() const { return state_.document; }
  DrawingArea& Area() { return state_.area; }
  const DrawingArea& Area() const { return state_.area; }
  CommandBar& Bar() { return state_.layout.Bar(); }
  const CommandBar& Bar() const { return state_.layout.Bar(); }
  ToolbarLayout& Layout() { return state_.layout; }
  const ToolbarLayout& Layout() const { return state_.layout; }
  EditorSettings& Settings() { return state_.settings; }
  const EditorSettings& Settings() const { return state_.settings; }
  // The display and drawing preferences, kept in the settings.
  DisplayPreferences& Display() { return state_.settings.Display; }
  const DisplayPreferences& Display() const { return state_.settings.Display; }
  DrawingToolSettings& ToolSettings() { return state_.settings.Drawing; }
  const DrawingToolSettings& ToolSettings() const { return state_.settings.Drawing; }
  RecentFiles& Recent() { return state_.recent; }
  const DrawingTools& Tools() const { return tools_; }
  // The transient figures the drawing area shows over its image now.
  const DrawingOverlay& Overlay() const {
    return state_.edit.Active() ? editor_.Overlay() : tools_.Overlay();
  }
  DrawingTools& DrawingSession() { return tools_; }
  EditSession& Edit() { return state_.edit; }
  const EditSession& Edit() const { return state_.edit; }
  // The numerical editor's frame.
  EditFrame& Frame() { return frame_; }
  const EditFrame& Frame() const { return frame_; }
  FileCommands& Files() { return files_; }
  ZoomControls& Zoom() { return zoom_; }
  MainWinView& View() { return view_; }
  UserDialogs& Dialogs() { return dialogs_; }
  EventPump& Events() { return events_; }
  // The settings store Load read, and whether settings may be written and
  // saved layouts loaded.
  SettingsLifetime& Stored() { return state_.stored; }

 private:
  void RunShortcut(std::string_view shortcutText);
  void OpenCommandLineFile(const std::string& fileName);
  ZoomWindowUse ZoomUse() const;

  EditorState& state_;
  MainWinView& view_;
  UserDialogs& dialogs_;
  EventPump& events_;
  bool textFieldFocused_ = false;
  SettingsKeeper settingsKeeper_;
  RecentFileTools recentTools_;
  ToolStates toolStates_;
  ReadoutTool readout_;
  AreaBackground background_;
  FileCommands files_;
  DrawingTools tools_;
  GraphicalEditor editor_;
  AreaPainter painter_;
  UndoRedoTools undoRedo_;
  EditFrame frame_;
  ZoomControls zoom_;
  EditMode editMode_;
  ContextHelp help_;
  std::unique_ptr<DelayTimer> recoveryTimer_;
  std::unique_ptr<CrashRecovery> recovery_;
  // What the command handlers work on, built from the parts above; held
  // here by pointer so that the editor's users do not depend on it.
  std::unique_ptr<const CommandContexts> contexts_;
};

}  // namespace morvane
