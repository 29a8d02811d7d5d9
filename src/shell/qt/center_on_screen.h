// CenterOnScreen: puts a window that is about to open in the middle of the
// screen its owner is on.
#pragma once

class QWidget;

namespace morvane {

void CenterOnScreen(QWidget& window);

}  // namespace morvane
