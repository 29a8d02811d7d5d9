// The contexts the command table's handlers run in. A handler's first
// parameter is the context of its group, which holds the parts its handlers
// use and nothing else; MainWin builds every context once, and a row reaches
// its handler through Dispatch, which hands it the context it names.
#pragma once

#include <tuple>

#include "display/display_preferences.h"
#include "display/drawing_area.h"
#include "document/shape_document.h"
#include "editing/drawing_tools.h"
#include "editing/drawing_tools_ports.h"
#include "editing/edit_session.h"
#include "editing/graphical_editor.h"
#include "ports/user_dialogs.h"
#include "shapefiles/file_commands.h"
#include "shell/command_bar.h"
#include "shell/commands/command_id.h"
#include "shell/context_help.h"
#include "shell/edit_mode.h"
#include "shell/editor_settings.h"
#include "shell/editor_state.h"
#include "shell/main_win_view.h"
#include "shell/recent_files.h"
#include "shell/tool_states.h"
#include "shell/toolbar_layout.h"
#include "shell/zoom_controls.h"

namespace morvane {

// The File menu: the shape's files, the recent files and the code export.
struct FileCommandContext {
  FileCommands& files;
  const RecentFiles& recent;
  const ShapeDocument& document;
  UserDialogs& dialogs;
};

// The commands the window answers by itself: closing, and opening the
// tracer, the help contents and the About box.
struct WindowCommandContext {
  MainWinView& view;
};

// Undo and Redo: the shape's history.
struct HistoryCommandContext {
  ShapeDocument& document;
};

// The Draw menu and the drawing and combination toolbars: the chosen values
// live in the settings and show on the bar; in edit mode the current object
// takes its polygon fill and combine method too.
struct ChoiceCommandContext {
  EditorSettings& settings;
  CommandBar& bar;
  const ShapeDocument& document;
  EditSession& edit;
  EditMode& editMode;
  AreaRepaint& repaint;
};

// The preferences the Tools menu changes (the clipped preview, snap and
// grid, the colours); the area repaints with them.
struct PreferenceCommandContext {
  EditorSettings& settings;
  CommandBar& bar;
  DrawingArea& area;
  AreaRepaint& repaint;
  UserDialogs& dialogs;
  MainWinView& view;
};

// Edit mode's switch and the Edit Bar: stepping through the objects,
// dropping pending changes, deleting, the shape clipboard and the two
// editing modes. The switch waits while an object is being drawn.
struct EditBarCommandContext {
  ShapeDocument& document;
  EditSession& edit;
  EditMode& editMode;
  GraphicalEditor& editor;
  CommandBar& bar;
  UserDialogs& dialogs;
  const DrawingTools& drawing;
};

// The drawing area's pictures: the background picture from a file or the
// clipboard, the area's image copied, the shape exported as a bitmap or an
// outline or tried as a real window. The bitmap export records the shape's
// extent in the document.
struct PictureCommandContext {
  ShapeDocument& document;
  DrawingArea& area;
  const DisplayPreferences& display;
  AreaRepaint& repaint;
  UserDialogs& dialogs;
  PictureFiles& pictures;
  Clipboard& clipboard;
  MainWinView& view;
};

// The Toolbars menu and the zoom band: customising, saving, loading and
// resetting the layout, new menus, and the zoom window's two toggles. A
// loaded layout is brought up to date, which may offer the upgrade wizard
// over the settings store.
struct LayoutCommandContext {
  ToolbarLayout& layout;
  ZoomControls& zoom;
  ToolStates& toolStates;
  const SettingsLifetime& stored;
  UserDialogs& dialogs;
  MainWinView& view;
};

// The Help menu's What's This mode, its tip of the day and the reset of
// every setting (which removes the saved layouts too and is remembered, so
// that nothing is written back at exit).
struct HelpCommandContext {
  ContextHelp& help;
  SettingsLifetime& stored;
  const ToolbarLayout& layout;
  UserDialogs& dialogs;
  MainWinView& view;
};

// The rows whose tools act through their own events: nothing at all.
struct NoCommandContext {};

// Every handler's context.
struct CommandContexts {
  FileCommandContext file;
  WindowCommandContext window;
  HistoryCommandContext history;
  ChoiceCommandContext choice;
  PreferenceCommandContext preference;
  EditBarCommandContext editBar;
  PictureCommandContext picture;
  LayoutCommandContext layout;
  HelpCommandContext help;
  NoCommandContext none;

  // The one context of that type.
  template <typename Context>
  const Context& Of() const {
    return std::get<const Context&>(
        std::tie(file, window, history, choice, preference, editBar, picture, layout, help, none));
  }
};

namespace command_dispatch {

template <typename Handler>
struct ContextParameter;

template <typename Context>
struct ContextParameter<void (*)(const Context&, CommandId)> {
  using Type = Context;
};

}  // namespace command_dispatch

// A row's call of its handler, with the context the handler's first
// parameter names: a handler cannot be given parts outside its context.
template <auto Handler>
void Dispatch(const CommandContexts& contexts, CommandId id) {
  using Context = typename command_dispatch::ContextParameter<decltype(Handler)>::Type;
  Handler(contexts.Of<Context>(), id);
}

}  // namespace morvane
