// FileCommands: the editor's New, Open, Save and Modify Form commands and
// the opening of recent files and of the command line's file.
#pragma once

#include <functional>
#include <string>

#include "shapefiles/shape_file_context.h"
#include "shapefiles/writer_settings.h"

namespace morvane {

// It is the save that opening and New offer to run first.
class FileCommands : public ShapeSaver {
 public:
  // Each command asks screenFacts once, before it starts, for the writers'
  // twips and the screen's size.
  using ScreenFacts = std::function<WriterSettings()>;

  FileCommands(ShapeDocument& document, UserDialogs& dialogs, EventPump& events,
               WindowCaption& caption, StatusSink& status, SaveProgress& progress,
               FormBackground& background, RecentFileSink& recent, ScreenFacts screenFacts)
      : context_{document, dialogs, events, caption, status, progress, background, recent, *this},
        screenFacts_(std::move(screenFacts)) {}

  // Empties the shape after asking to save it first.
  void New();
  // Asks for a shape file and opens it.
  void Open();
  // Opens path as Open does after its dialog. Only a file that was opened
  // joins the recent files and replaces the undo history.
  bool OpenPath(const std::string& path);
  void OpenRecentFile(const std::string& path);
  // The existing file named on the command line, opened as OpenPath does.
  void OpenAtStartUp(const std::string& path);
  bool Save();
  bool SaveShape() override { return Save(); }
  // Writes the shape into the existing form path; an empty path asks for it.
  bool ModifyForm(const std::string& path);
  bool ModifyForm(const std::string& path, const WriterSettings& screen);

 private:
  ShapeFileContext context_;
  ScreenFacts screenFacts_;
};

}  // namespace morvane
