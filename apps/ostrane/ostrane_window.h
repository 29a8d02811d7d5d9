// Ostrane's window: runs the application with the animator window until it
// is closed.
#pragma once

namespace morvane {

// Returns the application's exit code.
int RunOstraneWindow(int argc, char** argv);

}  // namespace morvane
