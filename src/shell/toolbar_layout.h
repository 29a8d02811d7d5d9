// ToolbarLayout: the editor's command bar with the layout it started from
// and the saved layout kept between runs ("Default.lyt").
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "shell/command_bar.h"
#include "support/expected.h"

namespace morvane {

class ToolbarLayout {
 public:
  using Warn = std::function<void(const std::string& text)>;

  // The built-in bar.
  ToolbarLayout();

  CommandBar& Bar() { return bar_; }
  const CommandBar& Bar() const { return bar_; }
  // The layout captured at start-up, before a saved one was loaded: band
  // resets and the upgrade check return to it.
  const CommandBarLayout& OriginalLayout() const { return originalLayout_; }
  void CaptureOriginalLayout() { originalLayout_ = bar_.CaptureLayout(); }

  // Where the saved layout lives; empty: none is loaded or saved.
  const std::filesystem::path& Folder() const { return folder_; }
  void SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

  // Loads the saved layout, if there is one; a damaged one is reported to
  // warn (which shows the user a message) and the original layout stays.
  // Tools the command table does not know are reported once.
  void LoadSaved(const Warn& warn);
  // Layouts saved before the zoom band existed get it back, and the band
  // once called "Navigation Bar" is the "Edit Bar" now.
  void BringUpToDate();
  // Writes the current layout as the one the next start loads; the failure
  // names the file and the cause.
  Status Save() const;

  // A layout file the user chose. Loading one that cannot be read or used
  // fails with the reason (a damaged file names its line and column) and
  // keeps the current layout; unknown tools are reported to warn.
  Status LoadFile(const std::string& path, const Warn& warn);
  Status SaveFile(const std::string& path) const;
  // Every band and tool back as they were at start-up. True when the zoom
  // band had to come back (its list is filled again).
  bool BringsZoomBandBack() const;
  void ResetAll();

  // Puts the named band back as it was at start-up.
  void ResetBand(std::string_view name);
  // The menu bar cannot be closed.
  void BandClosed(std::string_view name);
  // Sets the enabled state of every tool the named band shows.
  void SetBandToolsEnabled(std::string_view bandName, bool enabled);

 private:
  void ReportUnknownTools(const Warn& warn) const;

  CommandBar bar_;
  CommandBarLayout originalLayout_;
  std::filesystem::path folder_;
};

}  // namespace morvane
