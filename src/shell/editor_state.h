// EditorState: what the editor knows, apart from what it does. Whoever runs
// an editor (its main window, the command line's script player, a test)
// owns one and hands it to MainWin, which wires the parts that act on it;
// the runner reads the document and the bar from here.
#pragma once

#include "display/drawing_area.h"
#include "document/shape_document.h"
#include "editing/edit_session.h"
#include "ports/settings_store.h"
#include "shell/editor_settings.h"
#include "shell/recent_files.h"
#include "shell/toolbar_layout.h"

namespace morvane {

// Where the settings are kept, and whether they may be.
struct SettingsLifetime {
  // The settings store Load read; null before Load.
  SettingsStore* store = nullptr;
  // "Reset all settings" ran: nothing is written back at exit.
  bool deleted = false;
  // Saved layouts may be loaded: not after "/RestoreOriginalLayout", until
  // the tracer has saved its own.
  bool savedLayoutsMayLoad = true;
};

struct EditorState {
  EditorState() = default;
  EditorState(const EditorState&) = delete;
  EditorState& operator=(const EditorState&) = delete;

  ToolbarLayout layout;
  ShapeDocument document;
  DrawingArea area;
  EditorSettings settings;
  RecentFiles recent;
  EditSession edit;
  SettingsLifetime stored;
};

}  // namespace morvane
