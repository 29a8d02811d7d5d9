// HeadlessEditor: the editor's core over recording ports and a settings
// store in memory, for tests that drive it as its window would. By default
// it is sized and loaded as at start-up without the tip window; the options
// say what a test needs otherwise, in the order the window would do it.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ports/user_dialogs.h"
#include "shell/editor_state.h"
#include "shell/main_win.h"
#include "shell/memory_settings_store.h"
#include "support/fake_delay_timer.h"
#include "support/fake_event_pump.h"
#include "support/fake_user_dialogs.h"
#include "support/pointer_script.h"
#include "support/recording_main_win_view.h"

namespace morvane::testing {

// What a test needs of its editor's start other than the defaults, in the
// order the window would do it.
class EditorOptions {
 public:
  // The command line Load is given; by default "/NoTipWindow".
  EditorOptions& Arguments(std::vector<std::string> arguments) {
    arguments_ = std::move(arguments);
    return *this;
  }
  // The test sets more up and calls Load itself.
  EditorOptions& Unloaded() {
    load_ = false;
    return *this;
  }
  // The drawing area's size before Load, by default 200 x 100.
  EditorOptions& Area(int width, int height) {
    area_ = {width, height};
    return *this;
  }
  // The drawing area stays as constructed.
  EditorOptions& Unsized() {
    area_.reset();
    return *this;
  }
  // The folder of the toolbar layouts.
  EditorOptions& LayoutFolder(std::string folder) {
    layoutFolder_ = std::move(folder);
    return *this;
  }
  // Keeps crash-recovery copies there, timed by a FakeDelayTimer.
  EditorOptions& RecoveryFolder(std::string folder) {
    recoveryFolder_ = std::move(folder);
    return *this;
  }
  // The dialogs' answers to the questions Load asks.
  EditorOptions& Answers(std::deque<MessageAnswer> answers) {
    answers_ = std::move(answers);
    return *this;
  }
  // Ports the test owns in place of the editor's own (a second editor over
  // the first one's dialogs, say).
  EditorOptions& Ports(RecordingMainWinView& view, FakeUserDialogs& dialogs,
                       FakeEventPump& events) {
    view_ = &view;
    dialogs_ = &dialogs;
    events_ = &events;
    return *this;
  }

 private:
  friend class HeadlessEditor;
  struct Size {
    int width;
    int height;
  };
  std::vector<std::string> arguments_{"/NoTipWindow"};
  bool load_ = true;
  std::optional<Size> area_ = Size{200, 100};
  std::string layoutFolder_;
  std::string recoveryFolder_;
  std::deque<MessageAnswer> answers_;
  RecordingMainWinView* view_ = nullptr;
  FakeUserDialogs* dialogs_ = nullptr;
  FakeEventPump* events_ = nullptr;
};

// An editor neither sized nor loaded: the test does what it needs as its
// window would.
inline EditorOptions Unstarted() { return EditorOptions().Unloaded().Unsized(); }

// A further editor over the test's own view, dialogs and events, unstarted.
inline EditorOptions OverPorts(RecordingMainWinView& view, FakeUserDialogs& dialogs,
                               FakeEventPump& events) {
  return Unstarted().Ports(view, dialogs, events);
}

class HeadlessEditor {
  // The ports used where the options give none.
  struct OwnPorts {
    RecordingMainWinView view;
    FakeUserDialogs dialogs;
    FakeEventPump events;
    MemorySettingsStore store;
  };
  std::unique_ptr<OwnPorts> own_ = std::make_unique<OwnPorts>();
  EditorOptions options_;

 public:
  explicit HeadlessEditor(EditorOptions options = {})
      : options_(std::move(options)),
        view(options_.view_ ? *options_.view_ : own_->view),
        dialogs(options_.dialogs_ ? *options_.dialogs_ : own_->dialogs),
        events(options_.events_ ? *options_.events_ : own_->events),
        store(own_->store),
        win(state, view, dialogs, events) {
    if (!options_.layoutFolder_.empty()) win.Layout().SetFolder(options_.layoutFolder_);
    if (!options_.recoveryFolder_.empty()) {
      auto ownedTimer = std::make_unique<FakeDelayTimer>();
      timer = ownedTimer.get();
      win.EnableCrashRecovery(std::move(ownedTimer), options_.recoveryFolder_);
    }
    if (options_.area_) win.ResizeDrawingArea(options_.area_->width, options_.area_->height);
    if (options_.load_) Load();
  }
  HeadlessEditor(const HeadlessEditor&) = delete;
  HeadlessEditor& operator=(const HeadlessEditor&) = delete;

  // Start-up with the options' command line and answers.
  void Load() {
    if (!options_.answers_.empty()) dialogs.answers = std::move(options_.answers_);
    win.Load(store, options_.arguments_);
  }

  // The rectangle tool's two clicks, from (10, 10) to (40, 40).
  void DrawRectangle() {
    pointer.Click(10, 10);
    pointer.Move(40, 40);
    pointer.Click(40, 40);
  }

  RecordingMainWinView& view;
  FakeUserDialogs& dialogs;
  FakeEventPump& events;
  MemorySettingsStore& store;
  EditorState state;
  MainWin win;
  PointerScript<MainWin> pointer{win};
  // The crash-recovery timer; null without a recovery folder.
  FakeDelayTimer* timer = nullptr;
};

}  // namespace morvane::testing
