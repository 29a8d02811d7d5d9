// RecentFileTools: the recent files and the File menu's tools that show them.
#pragma once

#include <string>

#include "shapefiles/shape_file_ports.h"
#include "shell/command_bar.h"
#include "shell/recent_files.h"

namespace morvane {

class RecentFileTools : public RecentFileSink {
 public:
  RecentFileTools(RecentFiles& recent, CommandBar& bar) : recent_(recent), bar_(bar) {}

  // Shows the recent files as the File menu's tools.
  void Show();
  // path becomes the newest recent file, and the tools show it.
  void AddRecentFile(const std::string& path) override;

 private:
  RecentFiles& recent_;
  CommandBar& bar_;
};

}  // namespace morvane
