// Splitting a text file into lines, whatever its line ends (CR LF, LF, CR).
#pragma once

#include <string_view>
#include <vector>

namespace morvane {

// The lines of text without their ends. A final line end does not start an
// empty last line; a last line without an end is still a line.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace morvane
