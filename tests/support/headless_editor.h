// HeadlessEditor: the editor's core over recording ports and a settings
// store in memory, loaded as at start-up without the tip window, for tests
// that drive it as its window would.
#pragma once

#include <string>
#include <vector>

#include "shell/main_win.h"
#include "shell/memory_settings_store.h"
#include "support/fake_event_pump.h"
#include "support/fake_user_dialogs.h"
#include "support/pointer_script.h"
#include "support/recording_main_win_view.h"

namespace morvane::testing {

struct HeadlessEditor {
  RecordingMainWinView view;
  FakeUserDialogs dialogs;
  FakeEventPump events;
  MemorySettingsStore store;
  MainWin win{view, dialogs, events};
  PointerScript<MainWin> pointer{win};

  // arguments: the command line, besides "/NoTipWindow".
  explicit HeadlessEditor(std::vector<std::string> arguments = {}) {
    win.ResizeDrawingArea(200, 100);
    arguments.push_back("/NoTipWindow");
    win.Load(store, arguments);
  }

  // The rectangle tool's two clicks, from (10, 10) to (40, 40).
  void DrawRectangle() {
    pointer.Click(10, 10);
    pointer.Move(40, 40);
    pointer.Click(40, 40);
  }
};

}  // namespace morvane::testing
