/*
 * Drives the host's progress bar and status text during a save: Start once, ObjectWritten after
 * each object, then Finish.
 */
#include "shapefiles/saving_progress.h"

namespace morvane {

void SavingProgress::Start(int objectCount) {
  context_.progress.ShowSaveProgress(objectCount);
  context_.progress.SetSaveProgress(0);
  context_.status.SetStatusText("Saving...");
}

void SavingProgress::ObjectWritten(int objectsDone) {
  context_.progress.SetSaveProgress(objectsDone);
  context_.events.ProcessPendingEvents();
}

void SavingProgress::Finish() {
  context_.progress.HideSaveProgress();
  context_.status.SetStatusText("");
}

}  // namespace morvane
