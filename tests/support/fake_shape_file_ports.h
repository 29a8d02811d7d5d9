// Ports that record what the document's and the file commands asked of the
// window, the drawing area, the recent files and the save.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "document/shape_saver.h"
#include "ports/window_feedback.h"
#include "shapefiles/shape_file_context.h"

namespace morvane::testing {

// The caption and the save that the save-first questions run.
class FakeDocumentPorts : public WindowCaption, public ShapeSaver {
 public:
  std::string caption;
  int saveRequests = 0;
  std::function<bool()> onSave = [] { return true; };

  void SetCaption(std::string_view text) override { caption = text; }
  bool SaveShape() override {
    ++saveRequests;
    return onSave();
  }
};

class FakeShapeFilePorts : public FakeDocumentPorts,
                           public StatusSink,
                           public SaveProgress,
                           public FormBackground,
                           public RecentFileSink {
 public:
  std::vector<FormHeader> formBackgrounds;
  std::vector<std::string> recentFiles;
  // The progress calls in order, e.g. "show 2", "value 0", "value 1", "hide".
  std::vector<std::string> progress;
  std::vector<std::string> statusTexts;

  // The commands' context over document, dialogs and events, every other
  // port these.
  ShapeFileContext ContextFor(ShapeDocument& document, UserDialogs& dialogs, EventPump& events) {
    return {document, dialogs, events, *this, *this, *this, *this, *this, *this};
  }

  void ShowFormBackground(const FormHeader& header) override { formBackgrounds.push_back(header); }
  void AddRecentFile(const std::string& path) override { recentFiles.push_back(path); }
  void ShowSaveProgress(int maximum) override { progress.push_back("show " + std::to_string(maximum)); }
  void SetSaveProgress(int value) override { progress.push_back("value " + std::to_string(value)); }
  void HideSaveProgress() override { progress.push_back("hide"); }
  void SetStatusText(std::string_view text) override { statusTexts.emplace_back(text); }
};

}  // namespace morvane::testing
