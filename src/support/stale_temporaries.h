// Temporary files a killed writer left behind. Each carries its writer's
// process id in its name, so the next write into the folder can tell one
// whose writer is gone from one still being written, and removes it.
#pragma once

#include <string>

namespace morvane {

// Readies folder for a write: finishes the saves killed there part-way,
// then removes the current user's temporary files whose writer is gone
// (never a link, never a name not of our making, never a file a record
// still needs).
void TidyFolder(const std::string& folder);

}  // namespace morvane
