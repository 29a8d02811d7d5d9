// After a layout is loaded or put back, the tools show the program's own
// states again: the recent files, the checked choices, the edit-mode switch
// and the clipped preview. A layout changes bands, not what the tools mean.
#pragma once

namespace morvane {

class MainWin;

void ShowProgramToolStates(MainWin& win);

}  // namespace morvane
