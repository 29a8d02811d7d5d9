// ShapeFileHost: what opening and saving ask of the main window beyond the
// document's own commands: the form background, recent files, the saving
// progress and the modify command.
#pragma once

#include <string>
#include <string_view>

#include "document/document_host.h"
#include "shapefiles/form_header_reader.h"
#include "shapefiles/writer_settings.h"

namespace morvane {

class ShapeFileHost : public DocumentHost {
 public:
  // Draws the opened form and its controls as the drawing area's background.
  virtual void ShowFormBackground(const FormHeader& header) = 0;
  virtual void AddRecentFile(const std::string& path) = 0;
  // The progress bar over the status bar while the objects are written.
  virtual void ShowSaveProgress(int maximum) = 0;
  virtual void SetSaveProgress(int value) = 0;
  virtual void HideSaveProgress() = 0;
  virtual void SetStatusText(std::string_view text) = 0;
  // The "Modify Form" command on an existing form, with the screen the save
  // began with; true when it was written.
  virtual bool ModifyForm(const std::string& path, const WriterSettings& screen) = 0;
};

}  // namespace morvane
