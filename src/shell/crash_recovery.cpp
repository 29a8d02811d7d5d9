#include "shell/crash_recovery.h"

#include <utility>
#include <vector>

#include "document/document_commands.h"
#include "shapefiles/path_helpers.h"
#include "support/file_io.h"

namespace morvane {
namespace {

constexpr std::string_view kDamagedCopy = "The shape kept for recovery was removed: ";
constexpr std::string_view kCopyFailed = "Morvane cannot keep a copy of the shape for recovery: ";

// The title bar of a restored shape says it is not saved.
std::string UnsavedCaption(const std::string& currentFile) {
  const std::string name = currentFile.empty() ? "Untitled" : FileNameOf(currentFile);
  return "*" + name + " - " + std::string(kProgramTitle);
}

}  // namespace

CrashRecovery::CrashRecovery(ShapeDocument& document, WindowCaption& caption, UserDialogs& dialogs,
                             DelayTimer& timer, std::string folder)
    : document_(document),
      caption_(caption),
      dialogs_(dialogs),
      timer_(timer),
      folder_(std::move(folder)) {
  document_.Changes.Subscribe([this](DocumentChange) { DocumentTouched(); });
}

void CrashRecovery::OfferRestore() {
  for (const std::string& file : folder_.AdoptOrphanedFiles()) {
    // Its editor may have closed cleanly while the folder was read.
    if (!FileExists(file)) {
      folder_.RemoveAdopted(file);
      continue;
    }
    Expected<std::string> bytes = ReadWholeFile(file);
    // An empty file is one made ready for a first copy its editor stopped
    // before writing: there is nothing to offer, and nothing damaged.
    if (bytes && bytes->empty()) {
      folder_.RemoveAdopted(file);
      continue;
    }
    Expected<RecoveredShape> shape =
        bytes ? ReadRecoveryFile(*bytes, file) : Expected<RecoveredShape>(bytes.failure());
    if (!shape) {
      Tell(std::string(kDamagedCopy) + shape.message(), MessageIcon::Warning);
      folder_.RemoveAdopted(file);
      continue;
    }
    const MessageAnswer answer = dialogs_.ShowMessage(
        {std::string(kRestoreQuestion), std::string(kProgramTitle), MessageIcon::Question,
         MessageButtons::YesNo, 1});
    if (answer != MessageAnswer::Yes) {
      folder_.RemoveAdopted(file);
      continue;
    }
    Restore(*shape);
    // The old copy goes only once the restored shape has a copy of its own.
    if (WriteCopy()) folder_.RemoveAdopted(file);
    break;
  }
  folder_.ReleaseAdopted();
}

void CrashRecovery::Restore(RecoveredShape& shape) {
  ClearToNewShape(document_, caption_);
  document_.DrawingObjects = std::move(shape.objects);
  // Without a file of its own the restored shape is untitled.
  document_.CurrentFile = std::move(shape.currentFile);
  document_.BelongsToCurrentFile = !document_.CurrentFile.empty();
  document_.FileKind = shape.fileKind;
  document_.Saved = false;
  document_.Changes.Notify(DocumentChange::Restored);
  caption_.SetCaption(UnsavedCaption(document_.CurrentFile));
}

void CrashRecovery::DocumentTouched() {
  if (document_.Saved) {
    Discard();
    return;
  }
  timer_.Start(kRecoveryDelay, [this] { DelayExpired(); });
}

void CrashRecovery::DelayExpired() {
  if (document_.Saved) {
    Discard();
    return;
  }
  WriteCopy();
}

bool CrashRecovery::WriteCopy() {
  std::string bytes = WriteRecoveryFile(document_);
  if (bytes == written_) return true;
  Status status = folder_.PrepareOwnFile();
  if (status) status = WriteFilesAtomically({{folder_.OwnFile(), bytes}});
  if (!status) {
    if (!failureReported_) Tell(std::string(kCopyFailed) + status.message(), MessageIcon::Warning);
    failureReported_ = true;
    // The empty file made ready for a first copy holds none: left behind, it
    // would be offered as a damaged copy.
    if (written_.empty()) folder_.RemoveOwnFile();
    return false;
  }
  failureReported_ = false;
  written_ = std::move(bytes);
  return true;
}

void CrashRecovery::Discard() {
  timer_.Stop();
  if (written_.empty()) return;
  folder_.RemoveOwnFile();
  written_.clear();
}

void CrashRecovery::Finish() {
  Discard();
  folder_.ReleaseOwnLock();
}

void CrashRecovery::Tell(std::string text, MessageIcon icon) {
  dialogs_.ShowMessage({std::move(text), std::string(kProgramTitle), icon, MessageButtons::Ok, 1});
}

}  // namespace morvane
