// What opening and saving ask beyond the document, the dialogs and the
// window's caption and status, each of the part that owns the answer: the
// window shows the saving progress, the drawing area an opened form, the
// recent-file tools the files that opened or were written.
#pragma once

#include <string>

#include "shapefiles/form_header_reader.h"

namespace morvane {

// The progress bar over the status bar while the objects are written. The
// main window's view implements it.
class SaveProgress {
 public:
  virtual ~SaveProgress() = default;
  virtual void ShowSaveProgress(int maximum) = 0;
  virtual void SetSaveProgress(int value) = 0;
  virtual void HideSaveProgress() = 0;
};

// Draws an opened form and its controls as the drawing area's background.
class FormBackground {
 public:
  virtual ~FormBackground() = default;
  virtual void ShowFormBackground(const FormHeader& header) = 0;
};

// A file that opened or was written becomes the newest recent file.
class RecentFileSink {
 public:
  virtual ~RecentFileSink() = default;
  virtual void AddRecentFile(const std::string& path) = 0;
};

}  // namespace morvane
