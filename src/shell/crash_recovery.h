// CrashRecovery: keeps a copy of the unsaved shape in the recovery folder a
// few seconds after each change, removes it once the shape is saved or the
// editor closes, and offers at start-up the copy an editor left behind when
// it stopped without closing.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "document/shape_document.h"
#include "ports/delay_timer.h"
#include "ports/user_dialogs.h"
#include "ports/window_feedback.h"
#include "shell/recovery_file.h"
#include "shell/recovery_folder.h"

namespace morvane {

inline constexpr std::string_view kRestoreQuestion =
    "Restore the shape you were editing when Morvane stopped?";

// Long enough that a burst of edits is written once, short enough that
// little is lost.
inline constexpr std::chrono::milliseconds kRecoveryDelay{3000};

class CrashRecovery {
 public:
  // Listens to the document's changes from here on.
  CrashRecovery(ShapeDocument& document, WindowCaption& caption, UserDialogs& dialogs,
                DelayTimer& timer, std::string folder);
  CrashRecovery(const CrashRecovery&) = delete;
  CrashRecovery& operator=(const CrashRecovery&) = delete;

  // At start-up: asks to restore each copy left by an editor that stopped,
  // newest first, until one is restored. A declined copy is removed, a
  // damaged one reported in one line and removed.
  void OfferRestore();
  // After every change the document tells: an unsaved shape (re)starts the
  // delay, a saved one needs no copy.
  void DocumentTouched();
  // The editor closes cleanly: its copy and its lock go.
  void Finish();
  // The file this editor keeps its copy in.
  const std::string& OwnFile() const { return folder_.OwnFile(); }

 private:
  void DelayExpired();
  bool WriteCopy();
  void Discard();
  void Restore(RecoveredShape& shape);
  void Tell(std::string text, MessageIcon icon);

  ShapeDocument& document_;
  WindowCaption& caption_;
  UserDialogs& dialogs_;
  DelayTimer& timer_;
  RecoveryFolder folder_;
  // The bytes of the copy on disk; empty while there is none.
  std::string written_;
  // A failing copy is reported once, not after every change.
  bool failureReported_ = false;
};

}  // namespace morvane
