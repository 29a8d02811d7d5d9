// Hosts that record what the commands asked of the main window.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "document/document_host.h"
#include "shapefiles/shape_file_host.h"

namespace morvane::testing {

// One recording base serves both DocumentHost and ShapeFileHost, so their caption and save fakes
// behave the same.
template <typename Host>
class RecordingDocumentHost : public Host {
 public:
  std::string caption;
  int saveRequests = 0;
  // Saves succeed by default; a test replaces this to make the save fail or be cancelled.
  std::function<bool()> onSave = [] { return true; };

  void SetCaption(std::string_view text) override { caption = text; }
  // Counts the request even when onSave reports failure.
  bool SaveShape() override {
    ++saveRequests;
    return onSave();
  }
};

using FakeDocumentHost = RecordingDocumentHost<DocumentHost>;

// Adds records of the file-command calls on top of the shared caption and save records.
class FakeShapeFileHost : public RecordingDocumentHost<ShapeFileHost> {
 public:
  std::vector<FormHeader> formBackgrounds;
  std::vector<std::string> recentFiles;
  // The progress calls in order, e.g. "show 2", "value 0", "value 1", "hide".
  std::vector<std::string> progress;
  std::vector<std::string> statusTexts;
  std::vector<std::string> modifiedForms;

  void ShowFormBackground(const FormHeader& header) override { formBackgrounds.push_back(header); }
  void AddRecentFile(const std::string& path) override { recentFiles.push_back(path); }
  // Each progress call is kept as text so that a test can compare the order of calls with one
  // list.
  void ShowSaveProgress(int maximum) override { progress.push_back("show " + std::to_string(maximum)); }
  void SetSaveProgress(int value) override { progress.push_back("value " + std::to_string(value)); }
  void HideSaveProgress() override { progress.push_back("hide"); }
  void SetStatusText(std::string_view text) override { statusTexts.emplace_back(text); }
  // Records only the path, ignores the writer settings and always reports success.
  bool ModifyForm(const std::string& path, const WriterSettings&) override {
    modifiedForms.push_back(path);
    return true;
  }
};

}  // namespace morvane::testing
