#include "ostrane_window.h"

#include <iostream>

namespace morvane {

int RunOstraneWindow(int, char**) {
  std::cerr << "ostrane: the window is not built yet\n";
  return 1;
}

}  // namespace morvane
