#include "shapefiles/saving_progress.h"

namespace morvane {

void SavingProgress::Start(int objectCount) {
  context_.host.ShowSaveProgress(objectCount);
  context_.host.SetSaveProgress(0);
  context_.host.SetStatusText("Saving...");
}

void SavingProgress::ObjectWritten(int objectsDone) {
  context_.host.SetSaveProgress(objectsDone);
  context_.events.ProcessPendingEvents();
}

void SavingProgress::Finish() {
  context_.host.HideSaveProgress();
  context_.host.SetStatusText("");
}

}  // namespace morvane
