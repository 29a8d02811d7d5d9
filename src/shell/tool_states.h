// The tool states the program owns rather than the layout: the recent
// files, the chosen tool of each group, the edit-mode switch, the clipped
// preview, and Undo/Redo.
#pragma once

#include <functional>

#include "support/expected.h"

namespace morvane {

class MainWin;

// Runs a change of the layout (a restore, a load, the customisation) and
// then shows the program's own tool states again: a layout moves and hides
// tools, it does not decide what they show.
Status ChangeLayoutKeepingToolStates(MainWin& win, const std::function<Status()>& change);

}  // namespace morvane
