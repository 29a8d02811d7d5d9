// How a command bar's tool shows on its Qt action, for every window that
// draws bands from a CommandBar.
#pragma once

#include "shell/command_bar.h"

class QAction;

namespace morvane {

// Texts, shortcut text, checked, enabled and visible states of tool on
// action. A toggle shows as checkable even while unchecked; a tool once
// shown checked stays a toggle.
void ShowToolOnAction(QAction& action, const Tool& tool, bool toggle);

}  // namespace morvane
