// ToolStates: the tool states the program owns rather than the layout: the
// recent files, the chosen tool of each group, the edit-mode switch, the
// clipped preview, and Undo/Redo.
#pragma once

#include <functional>

#include "editing/edit_session.h"
#include "shell/command_bar.h"
#include "shell/editor_settings.h"
#include "shell/recent_file_tools.h"
#include "support/expected.h"

namespace morvane {

class ToolStates {
 public:
  ToolStates(CommandBar& bar, RecentFileTools& recentTools, const EditorSettings& settings,
             const EditSession& edit)
      : bar_(bar), recentTools_(recentTools), settings_(settings), edit_(edit) {}

  // Runs a change of the layout (a restore, a load, the customisation) and
  // then shows the program's own tool states again: a layout moves and hides
  // tools, it does not decide what they show.
  Status ChangeLayout(const std::function<Status()>& change);

 private:
  CommandBar& bar_;
  RecentFileTools& recentTools_;
  const EditorSettings& settings_;
  const EditSession& edit_;
};

}  // namespace morvane
