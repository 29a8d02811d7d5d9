// The editor's events: commands, keys, the drawing area's mouse and size,
// and the tools' own fields.
#include "shell/main_win.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>

#include "document/document_commands.h"
#include "shell/commands/command_contexts.h"
#include "shell/commands/command_table.h"
#include "shell/edit_mode.h"
#include "shell/show_warning.h"
#include "support/number_text.h"
#include "tracer_window/traced_shape_handover.h"

namespace morvane {
namespace {

constexpr std::string_view kUnknownCommand = "Unknown Command: ";

constexpr int kEscapeKey = 27;
constexpr int kDeleteKey = 46;
constexpr int kBackspaceKey = 8;
constexpr int kF1Key = 112;

}  // namespace

MainWin::MainWin(EditorState& state, MainWinView& view, UserDialogs& dialogs, EventPump& events)
    : state_(state),
      view_(view),
      dialogs_(dialogs),
      events_(events),
      recentTools_(state.recent, state.layout.Bar()),
      toolStates_(state.layout.Bar(), recentTools_, state.settings, state.edit),
      readout_(state.layout.Bar()),
      background_(state.area),
      files_(state.document, dialogs, events, view, view, view, background_, recentTools_,
             [&view] { return view.ScreenFacts(); }),
      tools_(state.document, state.settings.Drawing, state.area,
             {painter_, view, view, readout_, zoom_}, dialogs, events),
      editor_(state.document, state.settings.Drawing, state.settings.HighlightColour, state.area,
              state.edit, {painter_, view, view, readout_, zoom_}, editMode_, events),
      painter_(state.document, state.settings.Display, state.area, tools_, editor_, view, dialogs),
      undoRedo_(state.document, state.layout.Bar()),
      frame_(editMode_, view, dialogs),
      zoom_(state.layout.Bar(), view, events, state.settings,
            [&view](std::string_view text) { view.SetStatusText(text); }),
      editMode_(state.document, state.edit, state.layout, view, zoom_, dialogs, editor_, frame_,
                state.settings, painter_),
      help_(state.layout.Bar(), view, events,
            [&view](std::string_view text) { view.SetStatusText(text); },
            [&view](std::string_view band) { view.ShowBandAsPopupMenu(band); }),
      contexts_(new CommandContexts{
          .file = {files_, state.recent, state.document, dialogs},
          .window = {view},
          .history = {state.document},
          .choice = {state.settings, state.layout.Bar(), state.document, state.edit, editMode_,
                     painter_},
          .preference = {state.settings, state.layout.Bar(), state.area, painter_, dialogs, view},
          .editBar = {state.document, state.edit, editMode_, editor_, state.layout.Bar(), dialogs,
                      tools_},
          .picture = {state.document, state.area, state.settings.Display, painter_, dialogs,
                      view.Pictures(), view.SystemClipboard(), view},
          .layout = {state.layout, zoom_, toolStates_, state.stored, dialogs, view},
          .help = {help_, state.stored, state.layout, dialogs, view},
          .none = {},
      }) {
  // A new shape starts on the plain background, so it is cleared before the
  // repaint; the tools follow once the picture shows the change.
  DocumentChanges& changes = state.document.Changes;
  changes.Subscribe([this](DocumentChange change) { background_.DocumentChanged(change); });
  changes.Subscribe([this](DocumentChange change) { painter_.DocumentChanged(change); });
  changes.Subscribe([this](DocumentChange change) { undoRedo_.DocumentChanged(change); });
}

MainWin::~MainWin() = default;

void MainWin::RunCommand(std::string_view key) {
  // While a file is written the user's clicks wait for nothing: they are dropped.
  if (state_.document.SaveInProgress) return;
  if (help_.WhatsThisActive()) {
    help_.ShowToolHelp(key);
    return;
  }
  const CommandRow* row = FindCommand(key);
  if (row == nullptr) {
    ReportUnknownCommand(key);
    return;
  }
  // A command that composes a shape beyond what a region holds, or runs out
  // of memory, ends with a warning rather than taking the editor and the
  // unsaved shape down.
  try {
    row->run(*contexts_, row->id);
  } catch (const RegionTooLarge& tooLarge) {
    ShowWarning(ShapeBeyondRegionLimit(tooLarge));
  } catch (const std::bad_alloc&) {
    ShowWarning(std::string(kShapeTooLargeToDraw));
  }
  KeepChangedSettings();
}

void MainWin::RunCommand(CommandId id) { RunCommand(KeyOf(id)); }

void MainWin::ReportUnknownCommand(std::string_view key) {
  dialogs_.ShowMessage({std::string(kUnknownCommand) + std::string(key),
                        std::string(kProgramTitle), MessageIcon::Error, MessageButtons::Ok, 1});
}

void MainWin::KeyDown(int keyCode, KeyModifiers modifiers) {
  if (state_.document.SaveInProgress) return;
  if (modifiers == KeyModifiers::Ctrl) {
    if (keyCode < 'A' || keyCode > 'Z') return;
    RunShortcut(std::string("Ctrl+") + static_cast<char>(keyCode));
    return;
  }
  if (keyCode == kDeleteKey || keyCode == kBackspaceKey) {
    // Deleting objects belongs to graphical editing; typed text keeps its keys.
    const bool deletes = Bar().Checked(KeyOf(CommandId::EditMode)) && InGraphicalEditing(Bar()) &&
                         !textFieldFocused_;
    if (deletes && Bar().Enabled(KeyOf(CommandId::DeleteB))) RunCommand(CommandId::DeleteB);
    return;
  }
  if (keyCode == kF1Key) {
    RunShortcut("F1");
    return;
  }
  if (keyCode == kEscapeKey) {
    if (state_.edit.Active()) {
      editor_.EscapePressed();
    } else {
      tools_.EscapePressed();
    }
  }
}

// A shortcut runs only while its tool is enabled.
void MainWin::RunShortcut(std::string_view shortcutText) {
  const std::optional<CommandId> command = CommandForShortcut(shortcutText);
  if (command && Bar().Enabled(KeyOf(*command))) RunCommand(*command);
}

// Edit mode changes existing objects; the drawing tools only draw new ones.
void MainWin::MouseDown(const PointerEvent& event) {
  if (state_.edit.Active()) {
    editor_.MouseDown(event);
  } else {
    tools_.MouseDown(event);
  }
}

void MainWin::MouseMove(const PointerEvent& event) {
  if (state_.edit.Active()) {
    editor_.MouseMove(event);
  } else {
    tools_.MouseMove(event);
  }
}

void MainWin::MouseUp(const PointerEvent& event) {
  if (state_.edit.Active()) {
    editor_.MouseUp(event);
  } else {
    tools_.MouseUp(event);
  }
}

void MainWin::PointerLeftArea() {
  if (state_.edit.Active()) {
    editor_.PointerLeft();
  } else {
    tools_.PointerLeft();
  }
}

bool MainWin::AcceptsDrop() const {
  return !state_.document.SaveInProgress && !state_.edit.Active() && !tools_.DrawingInProgress;
}

void MainWin::DropFile(const std::string& path) {
  if (!AcceptsDrop()) return;
  files_.OpenPath(path);
  KeepChangedSettings();
}

void MainWin::ZoomLevelChanged() {
  zoom_.ZoomLevelChanged();
  KeepChangedSettings();
}

void MainWin::ResizeDrawingArea(int innerWidth, int innerHeight) {
  state_.area.InnerWidth = std::max(innerWidth, 0);
  state_.area.InnerHeight = std::max(innerHeight, 0);
  if (painter_.ResizeLocked()) return;
  Redraw();
  // The repaint took the current object's marker with it.
  if (state_.edit.Active() && !editor_.Armed() && InGraphicalEditing(Bar())) {
    editor_.DrawEditMarker();
  }
}

void MainWin::ToolTextChanged(std::string_view key) {
  const Tool* tool = Bar().FindTool(key);
  const std::optional<double> number = ParseTypedNumber(tool ? tool->Text : std::string());
  if (!number) return;
  if (key != KeyOf(CommandId::CurrentRecordBox)) {
    ReportUnknownCommand(key);
    return;
  }
  // Outside edit mode there is no current object to jump from.
  if (state_.edit.Active()) editMode_.JumpTo(*number);
}

void MainWin::BandReset(std::string_view name) {
  // A reset to the built-in band cannot fail.
  (void)toolStates_.ChangeLayout([&] {
    state_.layout.ResetBand(name);
    zoom_.BandRestored();
    return Status::Ok();
  });
}

void MainWin::ShowWarning(const std::string& text) { morvane::ShowWarning(dialogs_, text); }

bool MainWin::ReadTracedEdges(std::vector<PolyPoint>& tracerPoints, CombineMethod method) {
  const Status added = AppendTracedPolygon(state_.document, tracerPoints, method,
                                           state_.settings.Drawing.PolygonFill);
  if (!added) {
    ShowWarning(added.message());
    return false;
  }
  state_.document.Changes.Notify(DocumentChange::Appended);
  return true;
}

// The rectangle fill tells its rectangles once, after its last one.
bool MainWin::AddRectFillRectangle(int16_t left, int16_t top, int16_t right, int16_t bottom,
                                   CombineMethod method) {
  const Status added = AppendRectFillRectangle(state_.document, left, top, right, bottom, method);
  if (!added) ShowWarning(added.message());
  return added.ok();
}

}  // namespace morvane
