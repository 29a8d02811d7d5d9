// Calls of the generated region function that pass the animation's extra
// first argument, and their return to the static function's four arguments.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

// line with the first argument taken out of every call of CreateFormRegion
// that has five arguments ("CreateFormRegion(0, 1, 1, 0, 0)" becomes
// "CreateFormRegion(1, 1, 0, 0)"). Declarations of the function, calls with
// other counts and calls not closed on the line stay as they are.
std::string WithoutAnimationArgument(std::string_view line);

}  // namespace morvane
